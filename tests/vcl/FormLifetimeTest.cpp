// A form read and destroyed, whole or refused part way, leaves nothing of itself behind: the fuzz
// target builds millions of them in one process.
#include "TestForms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <ostream>

namespace {

struct TLeftovers {
    qsizetype Widgets = 0;
    qsizetype Windows = 0;
    qsizetype ApplicationChildren = 0;
    std::size_t Components = 0;

    bool operator==(const TLeftovers&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TLeftovers& L)
{
    return Out << L.Widgets << " widgets, " << L.Windows << " windows, " << L.ApplicationChildren
               << " children of the Qt application, " << L.Components << " components of Application";
}

TLeftovers Count()
{
    // What was handed to deleteLater goes as it would in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {QApplication::allWidgets().size(), QGuiApplication::allWindows().size(),
            qApp->findChildren<QObject*>().size(), Application->Components().size()};
}

String TestFormText()
{
    QFile Resource(":/TTESTFORM");
    if (!Resource.open(QIODevice::ReadOnly))
        throw Exception("the test form's description is not compiled into the tests");
    return Resource.readAll().toStdString();
}

struct TReading {
    const char* Why;
    const char* Replaced; // in the test form's description; empty to read it as it is
    const char* By;
};

// Every kind of control, a nested panel and a menu; refused at its end, in its middle, unparsed.
const TReading Readings[] = {
    {"read whole", "", ""},
    {"refused once every control is built", "Menu = Menu1", "Menu = Nowhere"},
    {"refused inside the panel", "Caption = 'Inner'", "Caption = 5"},
    {"refused by the parser", "object Option", "objec Option"},
};

void ReadEach(const String& Text, TComponent* Owner)
{
    for (const TReading& Reading : Readings) {
        SCOPED_TRACE(Reading.Why);
        String Description = Text;
        if (*Reading.Replaced) {
            const auto At = Description.find(Reading.Replaced);
            ASSERT_NE(At, String::npos) << "the test form no longer has " << Reading.Replaced;
            Description.replace(At, std::char_traits<char>::length(Reading.Replaced), Reading.By);
        }
        auto* Form = new TTestForm(Owner);
        try {
            TFormReader::ReadText(*Form, Description, "TTESTFORM");
            EXPECT_FALSE(*Reading.Replaced) << "the broken description was accepted";
            Form->Show();
        } catch (const EReadError& E) {
            EXPECT_TRUE(*Reading.Replaced) << E.Message;
        }
        delete Form;
    }
}

} // namespace

TEST(FormLifetime, ReadingAndDestroyingFormsLeavesNothingBehind)
{
    const String Text = TestFormText();
    for (TComponent* Owner : {static_cast<TComponent*>(nullptr), static_cast<TComponent*>(Application)}) {
        SCOPED_TRACE(Owner ? "owned by Application" : "owned by nobody");
        // Qt makes some of its own objects once, on first use.
        ReadEach(Text, Owner);
        const TLeftovers Before = Count();
        for (int Round = 0; Round < 20; ++Round)
            ReadEach(Text, Owner);
        EXPECT_EQ(Count(), Before);
    }
}
