// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/solution_window.h"

#include "windows/unit1.h"
#include "windows/window_procedure.h"

#include "forms/practice_form.h"
#include "forms/solution_window.h"

#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

namespace window = forms::solution_window;
namespace practice_form = forms::practice_form;

constexpr wchar_t kWindowClass[] = L"TSolutionWindow";
// A pop-up window with a caption and a sizing frame, which looks and
// behaves as any overlapped one: Wine maps it as the main window's dialog,
// which X window managers activate when it shows (an owned overlapped
// window they leave behind the main window). No minimize box: the program
// is minimized as a whole, from the main window or its task bar button.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR kStepsKeysId = 1;
// Posted by Open (see there).
constexpr UINT kActivate = WM_APP + 1;

// Designed pixels back from the screen's.
int unscaled(int pixels)
{
    return MulDiv(pixels, 96, win32::Scaled(96));
}

RECT outerRect(int clientWidth, int clientHeight)
{
    RECT outer { 0, 0, win32::Scaled(clientWidth), win32::Scaled(clientHeight) };
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    return outer;
}

forms::Rect toForms(const RECT &r)
{
    return { r.left, r.top, r.right - r.left, r.bottom - r.top };
}

// A multi-line field wants every key of a dialog's (Tab and Esc among
// them); the steps are only read, so Tab moves on and Esc closes the window.
// Nor does the dialog manager select all of them when Tab comes to them
// (which scrolls them to the end): they keep their place, as on Linux.
LRESULT CALLBACK stepsKeys(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETDLGCODE)
        return DefSubclassProc(field, message, wParam, lParam)
                & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB | DLGC_HASSETSEL);
    return DefSubclassProc(field, message, wParam, lParam);
}

// The steps in a rich edit control, whose headings can be bold as on
// Linux (an edit control has one font for all of its text); a plain edit
// control where the rich edit's library is missing.
const wchar_t *stepsClass()
{
    static const bool rich = LoadLibraryW(L"Msftedit.dll") != nullptr;
    return rich ? MSFTEDIT_CLASS : L"EDIT";
}

// Steps as lesson::PlainText writes them, lines ending in CR LF.
std::wstring clipboardText(const std::vector<lesson::Line> &lines)
{
    std::string plain;
    for (const char c : lesson::PlainText(lines))
        plain += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return win32::Wide(plain);
}

HFONT stepsFont()
{
    const auto &families = window::kStepsFontFamilies;
    return win32::FirstInstalledFont({ families[0], families[1] }, window::kFontPixels);
}

} // namespace

TSolutionWindow::~TSolutionWindow()
{
    if (IsWindow(m_window))
        DestroyWindow(m_window);
}

void TSolutionWindow::create(HWND owner)
{
    RegisterWindowClass<TSolutionWindow>(kWindowClass);
    const RECT outer = outerRect(window::kClientSize.width, window::kClientSize.height);
    CreateWindowExW(0, kWindowClass, win32::Wide(window::kCaption).c_str(), kStyle, 0, 0,
                    outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                    GetModuleHandleW(nullptr), this);
    placeBesideOwner();
}

void TSolutionWindow::createControls()
{
    const HFONT font = win32::ProgramFont(forms::form1::kFontPixels);
    const auto child = [this](const wchar_t *windowClass, const char *text, DWORD style, int id,
                              HFONT controlFont, DWORD extendedStyle = 0) {
        HWND control = CreateWindowExW(extendedStyle, windowClass, win32::Wide(text).c_str(),
                                       WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, m_window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
        return control;
    };
    // Screen readers name a field by the static text before it, shown or
    // not: the steps' name, which the window shows as their first line.
    CreateWindowExW(0, L"STATIC", win32::Wide(window::kStepsName).c_str(), WS_CHILD | SS_LEFT | SS_NOPREFIX,
                    0, 0, 0, 0, m_window, nullptr, GetModuleHandleW(nullptr), nullptr);
    Steps = child(stepsClass(), "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                  idSteps, stepsFont(), WS_EX_CLIENTEDGE);
    // A read-only rich edit keeps the window colour; the text its default.
    SendMessageW(Steps, EM_SETBKGNDCOLOR, TRUE, 0);
    m_graph.Create(m_window, idGraph, idTraceAnnouncer);
    SoundMessage = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, m_window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(idSoundMessage)),
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(SoundMessage, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Tab comes to it after the graph, as on Linux.
    PracticeButton = child(L"BUTTON", practice_form::kPracticeButton, BS_PUSHBUTTON | WS_TABSTOP, idPracticeButton, font);
    ListenButton = child(L"BUTTON", window::kListenButton, BS_PUSHBUTTON | WS_TABSTOP, idListenButton, font);
    SaveButton = child(L"BUTTON", window::kSaveButton, BS_PUSHBUTTON | WS_TABSTOP, idSaveButton, font);
    CopyButton = child(L"BUTTON", window::kCopyButton, BS_PUSHBUTTON | WS_TABSTOP, idCopyButton, font);
    CloseButton = child(L"BUTTON", window::kCloseButton, BS_PUSHBUTTON | WS_TABSTOP, idCloseButton, font);
    SetWindowSubclass(Steps, stepsKeys, kStepsKeysId, 0);
    layOut();
}

void TSolutionWindow::layOut()
{
    RECT client {};
    GetClientRect(m_window, &client);
    const window::Layout layout = window::LaidOut({ unscaled(client.right), unscaled(client.bottom) },
                                                  IsWindowVisible(SoundMessage) != FALSE);
    const auto place = [](HWND control, const forms::Rect &designed) {
        const forms::Rect r = win32::Scaled(designed);
        MoveWindow(control, r.x, r.y, r.width, r.height, TRUE);
    };
    const practice_form::StepsSide side = practice_form::SplitSteps(layout.steps);
    place(Steps, side.steps);
    place(PracticeButton, side.toggle);
    if (m_practice.Created())
        place(m_practice.Handle(), side.steps);
    place(m_graph.Handle(), layout.graph);
    if (GraphHidden)
        place(GraphHidden, layout.graph);
    place(SoundMessage, layout.soundMessage);
    place(ListenButton, layout.listenButton);
    place(SaveButton, layout.saveButton);
    place(CopyButton, layout.copyButton);
    place(CloseButton, layout.closeButton);
    // Every control painted again, and the window between them: moved,
    // the buttons repaint nothing themselves under Wine, and where they
    // stood before would keep pieces of another control.
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// A line over the buttons while there is one.
void TSolutionWindow::showSoundMessage(const std::string &message)
{
    win32::SetText(SoundMessage, message);
    // While the graph is hidden for practice nothing can sound: the line
    // gives its room to the form.
    ShowWindow(SoundMessage, message.empty() || graphHidden() ? SW_HIDE : SW_SHOWNA);
    layOut();
}

// Beside the owner, the main window, on its screen's free area.
void TSolutionWindow::placeBesideOwner()
{
    HWND owner = GetWindow(m_window, GW_OWNER);
    RECT ownerRect {}, own {};
    GetWindowRect(owner, &ownerRect);
    GetWindowRect(m_window, &own);
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const forms::Rect placed = forms::BesideWindow(toForms(ownerRect), { own.right - own.left, own.bottom - own.top },
                                                   toForms(monitor.rcWork));
    SetWindowPos(m_window, nullptr, placed.x, placed.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TSolutionWindow::Open(HWND owner)
{
    if (!m_window)
        create(owner);
    // Activated once more after it is on the screen: the focus goes where
    // it belongs from there, whatever the window manager did when it mapped it.
    ShowWindow(m_window, IsIconic(m_window) ? SW_RESTORE : SW_SHOW);
    PostMessageW(m_window, kActivate, 0, 0);
}

void TSolutionWindow::ShowSolution(lesson::LastSolution &solution)
{
    m_solution = &solution;
    std::string text;
    for (const lesson::Line &line : solution.Lines())
        text += lesson::WrappedBetweenTerms(line.text) + "\r\n";
    m_text = win32::Wide(text);
    m_plain = clipboardText(solution.Lines());
    // Where the titles stand in the control's text, whose lines end in one
    // character (a rich edit's paragraphs end in CR alone).
    m_titles.clear();
    LONG at = 0;
    for (const lesson::Line &line : solution.Lines()) {
        const auto length = static_cast<LONG>(win32::Wide(line.text).size());
        if (line.title)
            m_titles.push_back({ at, at + length });
        at += length + 1;
    }
    if (Steps)
        showSteps();
    m_graph.SetPlan(lesson::graph::PlanOf(solution.GraphFacts()));
    m_graphIsOwn = false;
    if (const lesson::Facts &facts = solution.GraphFacts(); m_practice.Created() && facts.known) {
        m_practice.FollowMainWindow({ facts.a, facts.b, facts.c });
        showGraphIfAllowed();
    }
}

void TSolutionWindow::togglePractice()
{
    if (!m_practice.Created())
        createPractice();
    m_practising = !m_practising;
    ShowWindow(m_practice.Handle(), m_practising ? SW_SHOWNA : SW_HIDE);
    ShowWindow(Steps, m_practising ? SW_HIDE : SW_SHOWNA);
    win32::SetText(PracticeButton, m_practising ? practice_form::kSolutionButton : practice_form::kPracticeButton);
    showGraphIfAllowed();
    if (m_practising) {
        m_practice.FocusFirstAnswer();
        m_practice.AnnounceEquation();
    } else {
        SetFocus(Steps);
    }
}

void TSolutionWindow::createPractice()
{
    m_practice.Create(m_window, stepsFont(), stepsClass());
    // Tab goes from the steps' place into the form, as into the steps.
    SetWindowPos(m_practice.Handle(), Steps, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowSubclass(m_practice.ChecksView(), stepsKeys, kStepsKeysId, 0);
    GraphHidden = CreateWindowExW(WS_EX_STATICEDGE, L"STATIC", win32::Wide(practice_form::kGraphAfterCheck).c_str(),
                                  WS_CHILD | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0, 0, 0, m_window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(idGraphHidden)),
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(GraphHidden, WM_SETFONT, SendMessageW(ListenButton, WM_GETFONT, 0, 0), FALSE);
    const lesson::Facts *facts = m_solution ? &m_solution->GraphFacts() : nullptr;
    if (facts && facts->known)
        m_practice.FollowMainWindow({ facts->a, facts->b, facts->c });
    else
        m_practice.NewEquation();
}

bool TSolutionWindow::graphHidden() const
{
    return m_practising && !m_practice.Session().IsChecked();
}

// The graph would give the roots away, by its crossings, its trace and its
// sound: until the answers are checked it is hidden, and then it is the
// form's equation's.
void TSolutionWindow::showGraphIfAllowed()
{
    const bool hidden = graphHidden();
    const bool own = m_practising && !m_practice.Session().IsFromMainWindow();
    if (!hidden && own != m_graphIsOwn && (own || m_solution)) {
        m_graph.SetPlan(lesson::graph::PlanOf(own ? m_practice.Session().OwnSolution().GraphFacts()
                                                  : m_solution->GraphFacts()));
        m_graphIsOwn = own;
    }
    if (hidden && m_graph.IsListening())
        m_graph.StopListening();
    if (GraphHidden)
        ShowWindow(GraphHidden, hidden ? SW_SHOWNA : SW_HIDE);
    ShowWindow(m_graph.Handle(), hidden ? SW_HIDE : SW_SHOWNA);
    EnableWindow(ListenButton, !hidden);
    EnableWindow(SaveButton, !hidden);
    EnableWindow(CopyButton, !hidden); // the copied steps would give the answers away
    showSoundMessage(m_graph.SoundMessage());
}

// As a person would type them: each character a key the main window's
// fields filter as their own, each field's old text replaced.
void TSolutionWindow::typeIntoMainWindow()
{
    HWND owner = GetWindow(m_window, GW_OWNER);
    HWND last = nullptr;
    const std::array<std::string, 3> texts = m_practice.Session().CoefficientTexts();
    for (int i = 0; i < 3; ++i) {
        HWND field = GetDlgItem(owner, idEdit1 + i);
        if (!field)
            return;
        SendMessageW(field, EM_SETSEL, 0, -1);
        for (const wchar_t ch : win32::Wide(texts[static_cast<std::size_t>(i)]))
            SendMessageW(field, WM_CHAR, ch, 1);
        last = field;
    }
    SetForegroundWindow(owner);
    SetActiveWindow(owner);
    SetFocus(last);
}

// The steps' text, each section's title bold, the caret at the start.
void TSolutionWindow::showSteps()
{
    SetWindowTextW(Steps, m_text.c_str());
    CHARFORMAT2W bold {};
    bold.cbSize = sizeof bold;
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    for (const CHARRANGE &title : m_titles) {
        SendMessageW(Steps, EM_SETSEL, static_cast<WPARAM>(title.cpMin), title.cpMax);
        SendMessageW(Steps, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&bold));
    }
    SendMessageW(Steps, EM_SETSEL, 0, 0);
}

// While practising, the steps of the equation being practised: the form's
// own where it drew one, not the main window's.
void TSolutionWindow::CopySolution()
{
    if (!OpenClipboard(m_window))
        return;
    EmptyClipboard();
    const bool own = m_practising && !m_practice.Session().IsFromMainWindow();
    const std::wstring plain = own ? clipboardText(m_practice.Session().OwnSolution().Lines()) : m_plain;
    const std::size_t bytes = (plain.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), plain.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

void TSolutionWindow::SaveGraph()
{
    // The filter: pairs of a shown name and a pattern, each ending in a null.
    std::wstring filter;
    for (const auto &[name, pattern] : { std::pair { window::kPngFiles, L"*.png" }, std::pair { window::kSvgFiles, L"*.svg" } }) {
        filter += win32::Wide(name);
        filter += L'\0';
        filter += pattern;
        filter += L'\0';
    }
    wchar_t path[MAX_PATH] {};
    lstrcpynW(path, win32::Wide(window::kDefaultFileName).c_str(), MAX_PATH);
    const std::wstring title = win32::Wide(window::kSaveTitle), folder = SaveFolder();
    OPENFILENAMEW dialog {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_window;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (GetSaveFileNameW(&dialog))
        SaveGraphAs(path, dialog.nFilterIndex == 2);
}

bool TSolutionWindow::SaveGraphAs(const std::wstring &chosen, bool svgChosen)
{
    const std::wstring target = win32::Wide(window::SavedFileName(win32::Utf8(chosen), svgChosen));
    // The dialog asked about the name it showed, not about one with an
    // extension added.
    if (target != chosen && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES
        && MessageBoxW(m_window, win32::Wide(window::ReplaceQuestion(win32::Utf8(target))).c_str(),
                       win32::Wide(window::kSaveTitle).c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return false;
    std::string message;
    if (!m_graph.SaveTo(target, message)) {
        MessageBoxW(m_window, win32::Wide(message).c_str(), win32::Wide(window::kCaption).c_str(), MB_OK | MB_ICONWARNING);
        return false;
    }
    m_lastFolder = target.substr(0, target.find_last_of(L"\\/") + 1);
    return true;
}

std::wstring TSolutionWindow::SaveFolder() const
{
    if (!m_lastFolder.empty())
        return m_lastFolder;
    // Documents: the program's own folder is not a user's to write in.
    std::wstring documents;
    PWSTR known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &known)))
        documents = known;
    CoTaskMemFree(known);
    return documents;
}

bool TSolutionWindow::PreTranslateMessage(MSG &message)
{
    if (!m_window || GetAncestor(message.hwnd, GA_ROOT) != m_window)
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == 'P' && GetKeyState(VK_CONTROL) < 0
        && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
        togglePractice();
        return true;
    }
    if (m_practising && m_practice.PreTranslateMessage(message))
        return true;
    // Esc closes an open list of the form's first, as in any dialog.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && !(m_practising && m_practice.ListDropped())) {
        // Esc stops the trace first, then closes.
        if (m_graph.IsListening())
            m_graph.StopListening();
        else
            PostMessageW(m_window, WM_CLOSE, 0, 0);
        return true;
    }
    if (message.message == WM_SYSCHAR
        && win32::PressAccessKey({ PracticeButton, ListenButton, SaveButton, CopyButton, CloseButton },
                                 static_cast<wchar_t>(message.wParam)))
        return true;
    if (!IsDialogMessageW(m_window, &message))
        return false;
    if (m_practising && message.message == WM_KEYDOWN && message.wParam == VK_TAB)
        m_practice.ScrollToFocus();
    return true;
}

LRESULT TSolutionWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        if (!m_text.empty())
            showSteps();
        return 0;
    case kActivate:
        SetActiveWindow(m_window);
        SetForegroundWindow(m_window);
        m_focus.GiveBack(m_window, Steps);
        return 0;
    case WM_ACTIVATE:
        // The control that had the focus has it again when the window is
        // active again (after the save dialog, the main window or another
        // program), as in a dialog; the steps have it on the first opening.
        m_focus.Activated(m_window, wParam, Steps);
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED && Steps)
            layOut();
        return 0;
    case WM_GETMINMAXINFO: {
        const RECT smallest = outerRect(window::kSmallestClientSize.width, window::kSmallestClientSize.height);
        auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
        limits->ptMinTrackSize = { smallest.right - smallest.left, smallest.bottom - smallest.top };
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == idCopyButton)
            CopySolution();
        else if (LOWORD(wParam) == idSaveButton)
            SaveGraph();
        else if (LOWORD(wParam) == idPracticeButton)
            togglePractice();
        else if (LOWORD(wParam) == idPracticeForm && HIWORD(wParam) == TPracticeForm::kSolveInMainWindow)
            typeIntoMainWindow();
        else if (LOWORD(wParam) == idPracticeForm)
            showGraphIfAllowed();
        else if (LOWORD(wParam) == idListenButton)
            m_graph.ToggleListening();
        else if (LOWORD(wParam) == idGraph && HIWORD(wParam) == TGraphView::kSoundChanged)
            showSoundMessage(m_graph.SoundMessage());
        else if (LOWORD(wParam) == idCloseButton || LOWORD(wParam) == IDCANCEL)
            PostMessageW(m_window, WM_CLOSE, 0, 0);
        return 0;
    case WM_CTLCOLORSTATIC:
        // A read-only field is drawn as a static one, greyed; the steps are
        // for reading, on the window colour.
        if (reinterpret_cast<HWND>(lParam) == Steps) {
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_CLOSE: {
        // Hidden, not destroyed: it opens again where it stood. The owner
        // takes the activation back, as after any owned window.
        HWND owner = GetWindow(m_window, GW_OWNER);
        m_graph.StopListening(); // the sound goes with the window, fading out
        ShowWindow(m_window, SW_HIDE);
        if (owner)
            SetActiveWindow(owner);
        return 0;
    }
    case WM_NCDESTROY: {
        const LRESULT result = DefWindowProcW(m_window, message, wParam, lParam);
        m_window = nullptr;
        m_focus.Forget();
        Steps = ListenButton = SaveButton = CopyButton = CloseButton = SoundMessage = nullptr;
        PracticeButton = GraphHidden = nullptr;
        m_practising = false;
        return result;
    }
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}
