// Feeds the stream parser the input cut into reads at positions the input chooses, and
// checks that its buffer stays bounded and every frame it takes has a valid length.
#include <korvoechovideo/echoframes.h>

#include <cstdint>
#include <cstdlib>

using namespace Korvo::EchoVideo::Internal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t step = 1 + data[0] % 64;
    StreamParser parser;
    for (size_t pos = 1; pos < size; pos += step) {
        const size_t n = std::min(step, size - pos);
        QByteArray newest;
        if (parser.append(reinterpret_cast<const char*>(data + pos), int(n), &newest)) {
            if (newest.isEmpty() || newest.size() > kMaxStreamFrame)
                std::abort();
        }
        if (parser.bufferedSize() > StreamParser::kMaxBuffer)
            std::abort();
    }
    return 0;
}
