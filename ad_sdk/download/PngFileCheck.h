#pragma once

#include <string_view>

namespace ZQ {

// The eight bytes every PNG file starts with.
bool HasPngSignature(std::string_view bytes);

// True when `bytes` are a whole PNG file: the signature, then chunks whose lengths fit in the
// file and whose CRCs match, IHDR first, at least one IDAT, and IEND. Bytes after IEND are
// ignored, as decoders do. Nothing is inflated, so a large picture is checked in a fraction of
// the time a decode takes.
bool IsWholePng(std::string_view bytes);

}  // namespace ZQ
