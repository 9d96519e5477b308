// Reads arbitrary bytes as a key map: the reader must neither crash nor throw, and a
// failed read yields no entries.
#include <gulvar/commandmanager.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<Gulvar::KeyMapEntry> entries;
    QString error;
    const bool ok = Gulvar::parseKeyMap(QByteArray(reinterpret_cast<const char*>(data), int(size)), entries, error);
    if (!ok && !entries.empty())
        std::abort();
    return 0;
}
