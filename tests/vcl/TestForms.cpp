/*
 * Creates both forms, waits until the shown one is on screen, and afterwards destroys everything
 * Application owns.
 */
#include "TestForms.h"

#include <QTest>

void WithTestForm::SetUp()
{
    Application->CreateForm(Form);
    Application->CreateForm(Dialog);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
}

void WithTestForm::TearDown()
{
    Application->DestroyComponents();
}
