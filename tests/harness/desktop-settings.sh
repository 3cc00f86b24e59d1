# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The settings a desktop session hands every program it starts, which Qt
# reads to pick its platform theme: gtk3 (or its own gnome theme without
# qt6-gtk-platformtheme) under GNOME, Xfce, MATE and Cinnamon, its KDE theme
# under KDE Plasma, the generic one elsewhere. "bare" is a window manager
# alone, with none of them. Sourced, not run.
#   use_desktop_settings NAME   exports NAME's settings, clearing the others

desktop_settings_names=(bare gnome xfce kde mate cinnamon lxqt)

use_desktop_settings() {
    unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
        KDE_SESSION_VERSION MATE_DESKTOP_SESSION_ID GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORMTHEME
    case $1 in
    bare) ;;
    gnome) export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome ;;
    xfce) export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_DESKTOP=xfce DESKTOP_SESSION=xfce ;;
    kde)
        export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE DESKTOP_SESSION=plasma \
            KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
        ;;
    mate)
        export XDG_CURRENT_DESKTOP=MATE XDG_SESSION_DESKTOP=mate DESKTOP_SESSION=mate \
            MATE_DESKTOP_SESSION_ID=this-is-deprecated
        ;;
    cinnamon) export XDG_CURRENT_DESKTOP=X-Cinnamon XDG_SESSION_DESKTOP=cinnamon DESKTOP_SESSION=cinnamon ;;
    lxqt) export XDG_CURRENT_DESKTOP=LXQt XDG_SESSION_DESKTOP=lxqt DESKTOP_SESSION=lxqt ;;
    *)
        echo "no such desktop: $1 (one of ${desktop_settings_names[*]})" >&2
        return 2
        ;;
    esac
}
