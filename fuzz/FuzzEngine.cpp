// The translation engine on any text, both ways: no crash, no sanitizer report, no input slower than
// libFuzzer's -timeout, and well-formed UTF-8 out of well-formed UTF-8 in. The first byte picks the
// direction; the rest is the text. The engine takes UTF-8 only (the window and the service convert at
// their edges), so other bytes are not fed to it.
#include "engine/Engine.h"
#include "FuzzSupport.h"
#include "Utf8Check.h"

namespace {

constexpr const char* EdictPath = "/usr/share/edict/edict";
constexpr const char* MecabDictionaryDir = "/var/lib/mecab/dic/ipadic-utf8";

const TEngine& Engine()
{
    static const TEngine engine(EdictPath, MecabDictionaryDir);
    return engine;
}

} // namespace

// Loads the dictionaries before the first input, so that their load does not count against its time.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const TDirection direction = (data[0] & 1) != 0 ? TDirection::JapaneseToEnglish : TDirection::EnglishToJapanese;
    const std::string_view text = Bytes(data + 1, size - 1);
    if (!IsValidUtf8(text)) {
        return 0;
    }
    FUZZ_CHECK(IsValidUtf8(Engine().Translate(text, direction)));
    return 0;
}
