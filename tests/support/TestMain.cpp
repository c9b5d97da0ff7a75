// Runs the tests inside one application object, on Qt's offscreen platform unless told otherwise.
#include <vcl/Forms.h>

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Qt(argc, argv);
    Application->Initialize(argc, argv);
    const int Result = RUN_ALL_TESTS();
    // Forms are widgets: they must go before the toolkit does.
    Application->DestroyComponents();
    return Result;
}
