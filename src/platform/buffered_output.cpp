// buffered_output.cpp: a few large writes instead of one per line. Text for
// one handle keeps its order, since it all passes through that handle's buffer.
#include "platform/buffered_output.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace tamlo::platform {
namespace {

// Large writes keep a run of millions of lines down to a few system calls.
constexpr std::size_t kBufferCapacity = 1 << 18;
// Standard output and one output file, with room for a test that opens more.
constexpr std::size_t kBufferCount = 4;

struct Buffer {
    OutputHandle handle;  // kInvalidHandle: free
    bool failed;          // sticky: a lost write is never hidden by later ones
    std::size_t used;
    std::array<char, kBufferCapacity> data;
};

std::array<Buffer, kBufferCount> buffers = [] {
    std::array<Buffer, kBufferCount> all{};
    for (Buffer& buffer : all) buffer.handle = kInvalidHandle;
    return all;
}();

// The buffer found last: a run writes one handle line after line.
Buffer* lastFound = nullptr;

Buffer* FindBuffer(OutputHandle handle) {
    if (handle == kInvalidHandle) return nullptr;
    if (lastFound != nullptr && lastFound->handle == handle) return lastFound;
    for (Buffer& buffer : buffers) {
        if (buffer.handle == handle) {
            lastFound = &buffer;
            return &buffer;
        }
    }
    return nullptr;
}

Buffer* TakeBuffer(OutputHandle handle) {
    if (Buffer* existing = FindBuffer(handle)) return existing;
    for (Buffer& buffer : buffers) {
        if (buffer.handle == kInvalidHandle) {
            buffer.handle = handle;
            buffer.failed = false;
            buffer.used = 0;
            return &buffer;
        }
    }
    return nullptr;
}

bool Drain(Buffer* buffer) {
    if (buffer->used > 0 && !buffer->failed)
        buffer->failed = !WriteAllToSystem(buffer->handle, buffer->data.data(),
                                           static_cast<std::uint32_t>(buffer->used));
    buffer->used = 0;
    return !buffer->failed;
}

}  // namespace

bool TakeOutputBuffer(OutputHandle handle) {
    return handle != kInvalidHandle && TakeBuffer(handle) != nullptr;
}

bool BufferedWrite(OutputHandle handle, const char* bytes, std::uint32_t count) {
    if (handle == kInvalidHandle || bytes == nullptr) return false;
    Buffer* buffer = TakeBuffer(handle);
    if (buffer == nullptr) return WriteAllToSystem(handle, bytes, count);
    if (buffer->failed) return false;
    if (buffer->used + count > buffer->data.size()) {
        if (!Drain(buffer)) return false;
        if (count >= buffer->data.size()) {
            buffer->failed = !WriteAllToSystem(handle, bytes, count);
            return !buffer->failed;
        }
    }
    std::memcpy(buffer->data.data() + buffer->used, bytes, count);
    buffer->used += count;
    return true;
}

bool BeginOutput(OutputHandle handle, OutputCursor* cursor) {
    Buffer* buffer = TakeBuffer(handle);
    if (cursor == nullptr || buffer == nullptr || buffer->failed) return false;
    cursor->handle = handle;
    cursor->next = buffer->data.data() + buffer->used;
    cursor->end = buffer->data.data() + buffer->data.size();
    return true;
}

bool RefillOutput(OutputCursor* cursor, std::uint32_t size) {
    Buffer* buffer = FindBuffer(cursor->handle);
    if (buffer == nullptr || size > buffer->data.size()) return false;
    buffer->used = static_cast<std::size_t>(cursor->next - buffer->data.data());
    const bool drained = Drain(buffer);
    cursor->next = buffer->data.data();
    return drained;
}

void EndOutput(OutputCursor* cursor) {
    Buffer* buffer = FindBuffer(cursor->handle);
    cursor->handle = kInvalidHandle;
    if (buffer == nullptr) return;
    buffer->used = static_cast<std::size_t>(cursor->next - buffer->data.data());
}

bool OutputFailed(OutputHandle handle) {
    const Buffer* buffer = FindBuffer(handle);
    return buffer != nullptr && buffer->failed;
}

bool FlushOutputBuffer(OutputHandle handle) {
    Buffer* buffer = FindBuffer(handle);
    return buffer == nullptr || Drain(buffer);
}

bool ReleaseOutputBuffer(OutputHandle handle) {
    Buffer* buffer = FindBuffer(handle);
    if (buffer == nullptr) return true;
    const bool ok = Drain(buffer);
    buffer->handle = kInvalidHandle;
    return ok;
}

void DropOutputBuffer(OutputHandle handle) {
    Buffer* buffer = FindBuffer(handle);
    if (buffer == nullptr) return;
    buffer->used = 0;
    buffer->handle = kInvalidHandle;
}

}  // namespace tamlo::platform
