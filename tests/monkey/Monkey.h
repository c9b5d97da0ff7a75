// A random player on the real windows: it acts as a user would, and after every action checks
// what the windows show against its own model of the game.
#pragma once

#include "Dice.h"
#include "GameModel.h"
#include "ModalWatch.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>

class QWidget;
class TForm1;
class TForm2;

class TMonkey {
public:
    TMonkey(std::uint64_t Seed, TForm1& Main, TForm2& About);

    // Acts until Actions actions are done or a check fails; returns the actions done.
    int Run(int Actions);
    bool Failed() const { return !FComplaints.isEmpty(); }
    // The last actions, oldest first, to replay a failure by eye.
    QString RecentActions() const;
    // How often each part of the game was reached, to see that a run covers it.
    QString Summary() const;

private:
    void Act();
    void Log(const QString& Action);
    void Fail(const QString& Complaint);

    void TypeIntoEntry();
    void PasteIntoEntry(qsizetype MaxLength);
    void PressButton1();
    void PressKeyOnFocus();
    void ChooseSettings();
    void ChooseAbout();
    void ClickSettingsOk();
    void ClickCheckBox();
    void ClickSomewhereElse();

    // A mouse click at Point of the main window, which should land on Expected.
    bool ClickMain(QPoint Point, QWidget* Expected, const QString& What);
    QWidget* EntryReachable();
    // Runs the press that the widget at hand makes, with the error box the model expects.
    void Pressed(const std::function<void()>& Press, const QString& How);
    void DismissBox(QWidget* Box, const QString& Expected);
    void DismissAbout(QWidget* Window);
    void TryBlockedInput();

    void Check();
    void CheckWindowAnswers();
    void CheckDrawn();

    TDice FDice;
    TForm1& FMain;
    TForm2& FAbout;
    QWidget* FWindow;
    TGameModel FModel;
    TModalWatch FWatch;
    QStringList FComplaints;
    std::deque<QString> FRecent;
    int FDone = 0;
    int FPresses = 0;
    int FHits = 0;
    int FErrorBoxes = 0;
    int FAboutShown = 0;
    int FSettingsHidden = 0;
    int FToggles = 0;
    int FLongPastes = 0;
    int FBlockedTries = 0;
};
