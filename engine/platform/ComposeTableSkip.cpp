/*
 * Copies the variable's old value before overwriting it, since getenv's pointer may not survive
 * setenv, and puts it back on destruction.
 */
#include "engine/platform/ComposeTableSkip.h"

#include <cstdlib>

namespace engine {

ComposeTableSkip::ComposeTableSkip() {
    if (const char* value = std::getenv(kVariable)) previous_ = value;
    setenv(kVariable, "/dev/null", 1);
}

ComposeTableSkip::~ComposeTableSkip() {
    if (previous_)
        setenv(kVariable, previous_->c_str(), 1);
    else
        unsetenv(kVariable);
}

}  // namespace engine
