// A fresh game in its window, and what Qt itself shows around it.
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include <ostream>

class Playing : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types Text into the entry and presses the button; returns the message boxes that came up.
    static std::vector<TShownBox> Guess(const QString& Text);
};

// The commands of the menu that a right click on the widget brings up, as they read: without
// their '&' marks and shortcuts.
QStringList ContextMenuCommands(QWidget* Widget);

// The characters of Text as U+ codes, for telling look-alike letters apart in a failure.
std::string CodePoints(const QString& Text);

// Failures show texts as text, not as UTF-16 bytes.
inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}
