#include "Unit1.h"
#include "Unit2.h"

#include <iostream>

int main(int argc, char* argv[])
{
    try {
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const Exception& E) {
        // A form description or the program's icon that cannot be read gets here, and then
        // nothing can start.
        std::cerr << Application->Title << ": " << E.Message << '\n';
        Application->ShowException(E);
        return 1;
    }
    return 0;
}
