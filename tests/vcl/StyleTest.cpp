// The layer's style: the menu bar's button for items that do not fit gets its icon from Qt's own
// images, read by name, and the base style's icon where a Qt keeps them elsewhere.
#include <vcl/Menus.h>
#include <vcl/desktop/Style.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>

namespace {

// The warnings Qt's message handler gets while one lives.
class TWarnings {
public:
    TWarnings() { Previous = qInstallMessageHandler(&Keep); }
    ~TWarnings() { qInstallMessageHandler(Previous); }
    static inline QStringList Kept;

private:
    static void Keep(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
    {
        if (Type == QtWarningMsg)
            Kept << Message;
        else
            Previous(Type, Context, Message);
    }
    static inline QtMessageHandler Previous = nullptr;
};

// Qt's middle image of the icon is 16 by 10 pixels.
QImage ShownAsTheMiddleSize(const QIcon& Icon)
{
    return Icon.pixmap(QSize(16, 10)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(LayerStyle, TheMenuBarsExtensionIconComesFromQtsImagesOrElseFromTheBaseStyle)
{
    const struct {
        const char* What;
        QString ImageFolder;
        bool ReadFromImages;
    } Cases[] = {
        {"Qt's images where they are", TLayerStyle::QtImageFolder, true},
        {"Qt's images elsewhere", ":/not-there/", false},
    };
    for (const auto& [What, ImageFolder, ReadFromImages] : Cases) {
        SCOPED_TRACE(What);
        QApplication::setStyle(new TLayerStyle(ImageFolder));
        TWarnings::Kept.clear();
        const TWarnings Warnings;
        // A menu bar builds the button as it is made, before any form shows it.
        TMainMenu Menu(nullptr);
        if (ReadFromImages)
            EXPECT_EQ(TWarnings::Kept, QStringList{});
        else
            EXPECT_TRUE(TWarnings::Kept.size() == 1 &&
                        QRegularExpression("^the image :/not-there/toolbar-ext-h-8.png is not there; the style's own "
                                           "icon is shown instead$")
                            .match(TWarnings::Kept.front())
                            .hasMatch())
                << TWarnings::Kept.join('\n').toStdString();
        const auto* Extension = Menu.Handle()->findChild<QToolButton*>();
        ASSERT_TRUE(Extension);
        ASSERT_FALSE(Extension->icon().isNull());
        const QIcon Expected = ReadFromImages ? QIcon(QPixmap(TLayerStyle::QtImageFolder + "toolbar-ext-h-16.png"))
                                              : QProxyStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        EXPECT_TRUE(ShownAsTheMiddleSize(Extension->icon()) == ShownAsTheMiddleSize(Expected));
    }
    QApplication::setStyle(new TLayerStyle);
}
