// What the main window must show, kept by the monkey from the rules of the game alone.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class TGameModel {
public:
    static inline const QString Greater = QStringLiteral("Мое число больше, чем ");
    static inline const QString Less = QStringLiteral("Мое число меньше, чем ");
    static inline const QString WinLine = QStringLiteral("       Ты угадал!");
    static inline const QString CountLine = QStringLiteral("Использованных тобой попыток:");
    static inline const QString Ok = QStringLiteral("ОК");
    static inline const QString PlayAgain = QStringLiteral("Сыграть еще!");

    // The most UTF-16 units the entry holds: the classic bound of a single-line entry.
    static constexpr qsizetype EntryBound = 32767;
    // What the entry keeps of a text put into it: its start, as far as the bound, and no half
    // of a character.
    static QString Kept(const QString& Text);

    // The error box's full text for this entry, or none when it is a number.
    static std::optional<QString> ErrorFor(const QString& Entry);

    // A press of Button1 with this entry. The secret is the game's after the press: until the
    // first converted guess it is drawn anew at each press, so only then can the monkey learn it.
    // Returns a complaint when the shown result cannot be right whatever was drawn.
    std::optional<QString> Press(const QString& Entry, std::int32_t SecretAfter, const QString& ShownResult);

    void ShowSettings() { SettingsShown = true; }
    void HideSettings() { SettingsShown = false; }
    void Toggle() { Checked = !Checked; }

    QString ResultLine;
    QString CountCaption;
    QString CountNumber;
    QString ButtonCaption = Ok;
    QString Entry;
    bool Checked = true;
    bool SettingsShown = false;
    std::int32_t Attempts = 0;

private:
    bool FWon = false;
    bool FStarted = false;
    std::int32_t FSecret = 0; // known once started
};
