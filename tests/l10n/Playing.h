// A fresh game in its window, and what Qt itself shows around it.
#pragma once

#include "game/GameFixture.h"

#include <QStringList>

#include <string>

using Playing = Game;

// The commands of the menu that a right click on the widget brings up, as they read: without
// their '&' marks and shortcuts.
QStringList ContextMenuCommands(QWidget* Widget);

// The characters of Text as U+ codes, for telling look-alike letters apart in a failure.
std::string CodePoints(const QString& Text);
