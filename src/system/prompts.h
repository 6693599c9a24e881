// Modal message and input boxes, behind an interface so tests can answer them.
#pragma once

#include <QString>

namespace plendra {

// Button sets and results keep the classic numeric values, which windows compare against.
enum class MsgButtons {
    OK = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Prompts
{
public:
    virtual ~Prompts() = default;

    // An empty title shows the application title "Plendra".
    virtual MsgResult message(const QString &text, MsgButtons buttons = MsgButtons::OK,
                              MsgIcon icon = MsgIcon::None, const QString &title = {}) = 0;

    // Returns the typed text, or an empty string when the user cancels.
    virtual QString input(const QString &prompt, const QString &title = {},
                          const QString &defaultText = {}) = 0;
};

} // namespace plendra
