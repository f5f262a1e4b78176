// diagnostics.cpp: the part of the diagnostics that both systems share.
#include "platform/diagnostics.h"

#include <cstdint>

namespace tamlo::platform {

bool LooksLikeUtf16(const char* head, std::uint32_t count) {
    if (count >= 2) {
        const auto first = static_cast<unsigned char>(head[0]);
        const auto second = static_cast<unsigned char>(head[1]);
        // With a mark the reader decodes it; nothing to hint at.
        if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF)) return false;
    }
    for (std::uint32_t i = 0; i < count && head[i] != '\r' && head[i] != '\n'; ++i)
        if (head[i] == '\0') return true;
    return false;
}

}  // namespace tamlo::platform
