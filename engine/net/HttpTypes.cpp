#include "engine/net/HttpTypes.h"

namespace engine {

std::string_view ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "None";
        case HttpError::InvalidUrl:
            return "InvalidUrl";
        case HttpError::Connect:
            return "Connect";
        case HttpError::Timeout:
            return "Timeout";
        case HttpError::Status:
            return "Status";
        case HttpError::TooLarge:
            return "TooLarge";
        case HttpError::Canceled:
            return "Canceled";
        case HttpError::File:
            return "File";
        case HttpError::Transfer:
            return "Transfer";
    }
    return "Unknown";
}

}  // namespace engine
