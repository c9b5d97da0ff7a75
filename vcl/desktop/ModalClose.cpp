/*
 * Watches native X11 events ahead of Qt while a modal widget is active. A close request addressed
 * to the main form is turned into a call of its Close and consumed; other events go on to Qt.
 */
#include "ModalClose.h"

#include "vcl/Forms.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name)
{
    // Asking for the reply waits for the X server. The reply is allocated with malloc, hence the
    // free deleter, and a failed request yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t Cookie =
        xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Reply(
        xcb_intern_atom_reply(Connection, Cookie, nullptr), &std::free);
    return Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

class TModalCloseFilter : public QAbstractNativeEventFilter {
public:
    explicit TModalCloseFilter(xcb_connection_t* Connection)
        : FProtocols(InternAtom(Connection, "WM_PROTOCOLS")), FDeleteWindow(InternAtom(Connection, "WM_DELETE_WINDOW"))
    {
    }

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override
    {
        if (EventType != "xcb_generic_event_t" || !QApplication::activeModalWidget())
            return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        // The top bit marks an event sent by another client, as a window manager's request is: 33
        // then arrives as 161, and masking restores 33.
        if ((Event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* Client = static_cast<const xcb_client_message_event_t*>(Message);
        TForm* Main = Application->MainForm();
        if (!Main || Client->type != FProtocols || Client->data.data32[0] != FDeleteWindow ||
            Client->window != Main->Handle()->winId())
            return false;
        Main->Close();
        return true;
    }

private:
    xcb_atom_t FProtocols;
    xcb_atom_t FDeleteWindow;
};

} // namespace

void InstallModalCloseFilter()
{
    // Null when Qt runs on a platform other than X11.
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->connection())
        return;
    // Static because Qt keeps only the pointer, so the filter must outlive this call.
    static TModalCloseFilter Filter(X11->connection());
    QCoreApplication::instance()->installNativeEventFilter(&Filter);
}
