// The game's windows as the program makes them, shown once for all the press benchmarks.
#pragma once

class TForm1;

TForm1& ShownGame();
