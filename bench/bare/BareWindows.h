// The game's two windows built by direct Qt calls, control for control as their descriptions
// give them: the yardstick for what keeping forms as data costs.
#pragma once

#include <memory>

class QMainWindow;

std::unique_ptr<QMainWindow> BuildBareMainWindow();
std::unique_ptr<QMainWindow> BuildBareAboutWindow();

// The same font faces in place of the ones the descriptions name.
void InstallBareFontSubstitutes();
