// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/application.h"

#include "windows/application_window.h"
#include "windows/unit1.h"
#include "windows/win32.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <commctrl.h>
#include <objbase.h>

// Starts the program and runs its message loop: the arithmetic and the decimal separator are set
// before a window exists, then the application window is made, and the main form on its handle.
void ReadLocaleSettings()
{
    wchar_t separator[8] {};
    // The count returned includes the closing null, so "," gives 2; 0 means failure, and the point
    // stands in.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0)
        solver::SetDecimalSeparator(win32::Utf8(separator));
    else
        solver::SetDecimalSeparator(".");
}

int RunProgram(int showCommand)
{
    solver::SetArithmeticEnvironment();
    ReadLocaleSettings();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for WIC, which decodes the statement
    INITCOMMONCONTROLSEX controls { sizeof controls, ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);

    TApplication Application;
    TForm1 Form1(Application.Handle());
    Application.SetMainWindow(Form1.Handle());
    Application.Show();
    Form1.Show(showCommand);
    MSG message {};
    // WM_QUIT gives 0 and an error -1, so both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message the form has used up must not be dispatched a second time.
        if (Form1.PreTranslateMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return static_cast<int>(message.wParam);
}
