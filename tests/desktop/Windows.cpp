#include "Windows.h"

#include <QTest>

void GameWindows::SetUp()
{
    Won = Secret = Attempts = ::Guess = Started = 0;
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Handle()));
}

void GameWindows::TearDown()
{
    Application->DestroyComponents();
}

void GameWindows::Guess(const QString& Text)
{
    QWidget* Entry = Form1->Edit1->Handle();
    QTest::keyClick(Entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Entry, Qt::Key_Delete);
    TypeText(Entry, Text);
    const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); });
    ASSERT_TRUE(Boxes.empty()) << "the guess " << Text.toStdString() << " was refused";
}

void GameWindows::Win()
{
    if (!Started)
        Guess(LowestNumber);
    Guess(QString::number(Secret));
    ASSERT_EQ(Won, 1);
}

std::vector<TLabel*> GameWindows::Labels()
{
    return {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6,
            Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4};
}
