/*
 * Checks which Qt platform is picked from a set of environment variables, and the message for a
 * display that cannot be opened. The variables are handed over as a TDisplayEnvironment value, so
 * a case describes a whole session in one row. An empty expected platform stands for no choice
 * being made.
 */
#include <vcl/desktop/Platform.h>

#include <gtest/gtest.h>

TEST(Platform, XwaylandOnlyOnGnomesWaylandSessionAndOnlyWhenTheUserChoseNone)
{
    // XDG_SESSION_TYPE or WAYLAND_DISPLAY alone is enough to show a Wayland session, but DISPLAY
    // must be set as well. The desktop is a colon-separated list compared by whole entries and
    // without regard to case: "ubuntu:GNOME" and "gnome" match, "GNOMEISH" does not.
    struct TCase {
        TDisplayEnvironment Environment;
        String Platform;
    };
    // QT_QPA_PLATFORM, XDG_CURRENT_DESKTOP, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY.
    const TCase Cases[] = {
        {{"", "GNOME", "wayland", "wayland-0", ":0"}, "xcb;wayland"},
        {{"", "ubuntu:GNOME", "wayland", "wayland-0", ":0"}, "xcb;wayland"},
        {{"", "GNOME-Classic:GNOME", "", "wayland-0", ":0"}, "xcb;wayland"},
        {{"", "gnome", "wayland", "", ":0"}, "xcb;wayland"},
        {{"wayland", "GNOME", "wayland", "wayland-0", ":0"}, ""},
        {{"xcb", "GNOME", "wayland", "wayland-0", ":0"}, ""},
        {{"", "GNOME", "wayland", "wayland-0", ""}, ""},
        {{"", "GNOME", "x11", "", ":0"}, ""},
        {{"", "KDE", "wayland", "wayland-0", ":0"}, ""},
        {{"", "sway", "wayland", "wayland-1", ""}, ""},
        {{"", "GNOMEISH", "wayland", "wayland-0", ":0"}, ""},
        {{"", "", "", "", ""}, ""},
    };
    for (const auto& [Environment, Platform] : Cases)
        EXPECT_EQ(PlatformFor(Environment), Platform)
            << "QT_QPA_PLATFORM=" << Environment.QtQpaPlatform << " XDG_CURRENT_DESKTOP=" << Environment.XdgCurrentDesktop
            << " XDG_SESSION_TYPE=" << Environment.XdgSessionType << " WAYLAND_DISPLAY=" << Environment.WaylandDisplay
            << " DISPLAY=" << Environment.Display;
}

TEST(Platform, NoDisplayMessageNamesWhatToSetAndWhatIsSet)
{
    // With nothing set, QT_QPA_PLATFORM is left out of the message altogether, while the two
    // displays are reported as not set.
    EXPECT_EQ(NoDisplayMessage({}),
              "не удаётся открыть экран (DISPLAY не задана, WAYLAND_DISPLAY не задана): запустите игру в "
              "графическом сеансе или укажите в DISPLAY или WAYLAND_DISPLAY работающий X- или Wayland-сервер");
    // The values all differ, so a mix-up between two variables would show in the text.
    const String WithPlatform = NoDisplayMessage({"xcbb", "", "", "wayland-9", ":7"});
    EXPECT_NE(WithPlatform.find("(DISPLAY=\":7\", WAYLAND_DISPLAY=\"wayland-9\", QT_QPA_PLATFORM=\"xcbb\")"),
              String::npos)
        << WithPlatform;
    EXPECT_NE(WithPlatform.find("уберите её"), String::npos) << WithPlatform;
    // The message has to stay on one line.
    EXPECT_EQ(WithPlatform.find('\n'), String::npos) << WithPlatform;
}
