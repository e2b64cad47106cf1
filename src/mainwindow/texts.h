#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vek {

enum class Language : std::int32_t { Dutch = 1, English = 2, German = 3 };

inline constexpr std::array languages{Language::Dutch, Language::English, Language::German};

struct Translated {
    const char* dutch;
    const char* english;
    const char* german;

    constexpr const char* in(Language language) const {
        return language == Language::Dutch ? dutch : language == Language::English ? english : german;
    }
};

// The longer instructions and warnings, by their number in the text table.
enum class Message {
    TeachIntro = 1,
    TeachCancelled = 2,
    TeachLimit = 3,
    TeachGreenSide = 4,
    OutsideRange = 5,
    TeachRedSide = 8,
    TeachFinish = 9,
    WritingExits = 10,
    ExitsWritten = 11,
    FirmwareTooOld = 12,
    ChangeIntro = 13,
    ChangeChoose = 14,
    ChangeGreenSide = 15,
    ChangeRedSide = 16,
    ChangeFinish = 17,
    ResetUnconfirmed = 18,
    UploadIncomplete = 19,
};

// What an instruction label says: message texts joined by a blank, or a text of its own.
struct Instruction {
    std::vector<Message> messages;
    std::optional<Translated> own = std::nullopt;
};

// By language, then by message number.
using TextTable = std::array<std::array<std::string_view, 21>, 4>;

} // namespace vek
