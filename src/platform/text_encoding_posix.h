// text_encoding_posix.h: the byte order marks of a data file and the decoding
// of UTF-16 text to UTF-8, for the POSIX INI reader (the system's reader on
// Windows does this itself). Internal to src/platform/.
#pragma once
#include <cstdint>

namespace tamlo::ini {

// bytes holds size bytes from malloc (or nothing when size is 0). Only a mark
// at the very start counts: a UTF-8 one is dropped; behind a UTF-16 one, in
// either byte order, the text becomes UTF-8 in a new block from malloc that
// replaces bytes (a surrogate without its partner becomes U+FFFD, an odd last
// byte is dropped). Without a mark the bytes stay as they are. False, with
// bytes and size untouched, when memory runs out or the UTF-8 text could grow
// past limit bytes.
[[nodiscard]] bool ApplyByteOrderMark(char** bytes, std::uint32_t* size, std::uint64_t limit);

}  // namespace tamlo::ini
