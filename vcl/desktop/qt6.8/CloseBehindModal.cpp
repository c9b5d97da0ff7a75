/*
 * Answers no only on Qt's Wayland platform; needs the application object.
 */
#include "vcl/desktop/CloseBehindModal.h"

#include <QGuiApplication>

bool CloseRequestsPassQtModality()
{
    return !qApp->nativeInterface<QNativeInterface::QWaylandApplication>();
}
