// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/practice_form.h"

#include "windows/accessibility.h"
#include "windows/window_procedure.h"

#include "forms/access_keys.h"
#include "forms/practice_form.h"
#include "lesson/lesson.h"

#include "solver/decimal_separator.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>

namespace {

namespace form = forms::practice_form;
namespace practice = lesson::practice;

// Runs a scrolling form that asks for the answers to one equation, held in m_session. A new
// equation, from the main window or the button, goes through showEquation, which fills the head
// and the root counts, empties the answers, lays the rows out and tells the parent. Check collects
// the fields through answers, has m_session judge them and shows the outcome as lines, marks and
// an announcement. Positions are kept in designed pixels and scaled when controls are placed, so
// layOut can rebuild everything from m_scroll. PreTranslateMessage has to see messages before they
// are dispatched, for Enter and the access keys.
constexpr wchar_t kWindowClass[] = L"TPracticeForm";
constexpr int kScrollStep = 20; // designed pixels a line of the scroll bar
// A drop-down list's height is its list's too.
constexpr int kDroppedListHeight = 160;

// Screen pixels back to designed ones, the reverse of win32::Scaled: where 96 scales to 144, 300
// becomes 200. MulDiv rounds to the nearest.
int unscaled(int pixels)
{
    return MulDiv(pixels, 96, win32::Scaled(96));
}

// The font, bold, two pixels taller: the equation in the form's head.
HFONT boldFont(HFONT font)
{
    LOGFONTW description {};
    GetObjectW(font, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    // A negative lfHeight is a character height and a positive one a cell height, so the size
    // grows away from zero in either case: -16 becomes -18 at 96 dots an inch.
    description.lfHeight += description.lfHeight < 0 ? -win32::Scaled(2) : win32::Scaled(2);
    // The caller owns the font; the form deletes it in WM_NCDESTROY.
    return CreateFontIndirectW(&description);
}

void setFont(HWND control, HFONT font)
{
    // No redraw is asked for, since the controls get their fonts while they still have no size.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// Scrolling is taken off in designed pixels, before scaling. The extra height is for drop-down
// lists, whose window height includes the opened list.
void place(HWND control, const forms::Rect &designed, int scrolled, int extraHeight = 0)
{
    const forms::Rect r = win32::Scaled(forms::Rect { designed.x, designed.y - scrolled, designed.width,
                                                      designed.height + extraHeight });
    MoveWindow(control, r.x, r.y, r.width, r.height, TRUE);
}

void placeRow(HWND label, HWND field, HWND mark, const form::AnswerRow &row, int scrolled, int extraHeight = 0)
{
    place(label, row.label, scrolled);
    place(field, row.field, scrolled, extraHeight);
    place(mark, row.mark, scrolled);
}

bool isPlainEnter(WPARAM key)
{
    // GetKeyState is negative while a key is down, so Enter with Ctrl, Alt or Shift is not plain.
    return key == VK_RETURN && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
}

} // namespace

void TNamedControl::Attach(HWND control)
{
    // The procedure and the id 1 together identify the subclass, and its removal has to name the
    // same pair. The object is kept by address, so it must outlive the control.
    SetWindowSubclass(control, procedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK TNamedControl::procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    auto *named = reinterpret_cast<TNamedControl *>(self);
    // Only the accessibility request is answered here; the rest reaches the control's own
    // procedure.
    if (message == WM_GETOBJECT)
        return named->m_accessible.Answer(control, wParam, lParam);
    // The last message a window gets: the subclass takes itself off, then still passes the message
    // on.
    if (message == WM_NCDESTROY) {
        named->m_accessible.Disconnect();
        RemoveWindowSubclass(control, procedure, 1);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void TPracticeForm::Create(HWND parent, HFONT font, const wchar_t *textClass)
{
    RegisterWindowClass<TPracticeForm>(kWindowClass);
    // Set before the window is made, because WM_CREATE arrives inside CreateWindowExW and
    // createControls reads both. The font stays the caller's.
    m_font = font;
    m_textClass = textClass;
    // WS_EX_CONTROLPARENT lets Tab reach the controls inside. The form is made without WS_VISIBLE,
    // so it stays hidden until it is shown.
    CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"", WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL, 0, 0, 0, 0,
                    parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(idPracticeForm)),
                    GetModuleHandleW(nullptr), this);
}

// The order of creation matters twice: it is the Tab order, and a hidden name has to come right
// before the control it names.
void TPracticeForm::createControls()
{
    m_boldFont = boldFont(m_font);
    m_markFont = win32::FirstInstalledFont({ "Segoe UI Symbol", "DejaVu Sans" }, 16);
    const auto child = [this](const wchar_t *windowClass, const std::string &text, DWORD style, int id,
                              DWORD extendedStyle = 0) {
        HWND control = CreateWindowExW(extendedStyle, windowClass, win32::Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                       0, 0, 0, 0, m_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
        setFont(control, m_font);
        return control;
    };
    // Made without SS_NOPREFIX, so an ampersand in the text marks an access key, which
    // pressAccessKey looks up on the labels.
    const auto label = [&](const char *text) { return child(L"STATIC", text, SS_LEFT, -1); };
    // Screen readers name a field by the static text before it, shown or
    // not: the name Linux gives it, in words.
    const auto name = [&](const std::string &text) {
        ShowWindow(child(L"STATIC", text, SS_LEFT | SS_NOPREFIX, -1), SW_HIDE);
    };
    const auto field = [&](const char *labelText, int id) {
        name(form::FieldName(labelText));
        return child(L"EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, id, WS_EX_CLIENTEDGE);
    };
    const auto mark = [&](int id) {
        HWND control = child(L"STATIC", "", SS_CENTER | SS_NOPREFIX, id);
        setFont(control, m_markFont);
        return control;
    };
    HeadKind = child(L"STATIC", "", SS_LEFT | SS_NOPREFIX, idHeadKind);
    HeadEquation = child(L"STATIC", "", SS_LEFT | SS_NOPREFIX, idHeadEquation);
    setFont(HeadEquation, m_boldFont);
    LevelLabel = label(form::kLevelLabel);
    name(form::ListName(form::kLevelLabel));
    Level = child(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, idLevel);
    // NewEquation casts the chosen index straight to a Level, so the items have to stay in the
    // order of the enumeration, with nothing put before them.
    for (int level = int(practice::Level::kIntegerRoots); level <= int(practice::Level::kMixed); ++level)
        SendMessageW(Level, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(win32::Wide(practice::LevelTitle(practice::Level(level))).c_str()));
    SendMessageW(Level, CB_SETCURSEL, 0, 0);
    m_levelName.Attach(Level);
    NewButton = child(L"BUTTON", form::kNewButton, BS_PUSHBUTTON | WS_TABSTOP, idNewButton);
    DLabel = label(form::kDLabel);
    DField = field(form::kDLabel, idDField);
    DMark = mark(idDMark);
    D1Label = label(form::kD1Label);
    D1Field = field(form::kD1Label, idD1Field);
    // TRUE keeps the hint visible while the empty field has the focus, until something is typed.
    SendMessageW(D1Field, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(win32::Wide(form::kD1Optional).c_str()));
    m_d1Name.Attach(D1Field);
    D1Mark = mark(idD1Mark);
    CountLabel = label(form::kCountLabel);
    name(form::ListName(form::kCountLabel));
    Count = child(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, idCountChoice);
    m_countName.Attach(Count);
    CountMark = mark(idCountMark);
    X1Label = label(form::kX1Label);
    X1Field = field(form::kX1Label, idX1Field);
    X1Mark = mark(idX1Mark);
    X2Label = label(form::kX2Label);
    X2Field = field(form::kX2Label, idX2Field);
    X2Mark = mark(idX2Mark);
    CheckButton = child(L"BUTTON", form::kCheckButton, BS_PUSHBUTTON | WS_TABSTOP, idCheckButton);
    name(form::kChecksName);
    Checks = child(m_textClass, "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, idChecks,
                   WS_EX_CLIENTEDGE);
    // TRUE asks for the system's window colour and makes the colour argument ignored.
    SendMessageW(Checks, EM_SETBKGNDCOLOR, TRUE, 0);
    m_checksName.Attach(Checks);
    MainWindowButton = child(L"BUTTON", form::kSolveInMainWindow, BS_PUSHBUTTON | WS_TABSTOP, idSolveInMainWindowButton);
    // Nothing to see: what screen readers are told of the equation and the checks.
    Announcer = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, m_window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(idPracticeAnnouncer)),
                                GetModuleHandleW(nullptr), nullptr);
    accessibility::MakeLiveRegion(Announcer);
    // Until an equation comes, the checks show the invitation; clearAnswers brings it back for
    // each new one.
    showChecks(form::InvitationLines());
}

// Computes the layout twice: first for the full height, which sets the scroll bar, then for the
// width left once the bar is shown or hidden. It also brings m_scroll into range, so callers may
// set it freely.
void TPracticeForm::layOut()
{
    RECT client {};
    GetClientRect(m_window, &client);
    const bool asksD1 = m_session.HasEquation() && form::AsksD1(m_session.Equation());
    const int height = unscaled(client.bottom);
    // Scrolling stops where the last row meets the bottom edge: a layout 600 high in a form 400
    // high allows 0 to 200, and one that fits allows only 0.
    form::FormLayout layout = form::LaidOutForm(unscaled(client.right), height, asksD1);
    // The scroll bar shown or hidden changes the width the rows have.
    m_scroll = std::clamp(m_scroll, 0, std::max(0, layout.height - height));
    SCROLLINFO bar {};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its last value, hence the 1 taken off. With 600 pixels of content and a
    // page of 400, the thumb stops at 599 - 400 + 1 = 200, the same limit as the clamp's.
    bar.nMax = win32::Scaled(layout.height) - 1;
    bar.nPage = static_cast<UINT>(client.bottom);
    bar.nPos = win32::Scaled(m_scroll);
    SetScrollInfo(m_window, SB_VERT, &bar, TRUE);
    GetClientRect(m_window, &client);
    layout = form::LaidOutForm(unscaled(client.right), height, asksD1);
    const int s = m_scroll;
    place(HeadKind, layout.headKind, s);
    place(HeadEquation, layout.headEquation, s);
    place(LevelLabel, layout.levelLabel, s);
    place(Level, layout.level, s, kDroppedListHeight);
    place(NewButton, layout.newButton, s);
    placeRow(DLabel, DField, DMark, layout.d, s);
    placeRow(D1Label, D1Field, D1Mark, layout.d1, s);
    placeRow(CountLabel, Count, CountMark, layout.count, s, kDroppedListHeight);
    placeRow(X1Label, X1Field, X1Mark, layout.x1, s);
    placeRow(X2Label, X2Field, X2Mark, layout.x2, s);
    place(CheckButton, layout.checkButton, s);
    place(MainWindowButton, layout.mainWindowButton, s);
    place(Checks, layout.checks, s);
    // Every control may have moved, so the form and its children are all redrawn, background
    // included.
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The position may lie outside the range, as layOut clamps it.
void TPracticeForm::scrollTo(int position)
{
    m_scroll = position;
    layOut();
}

// Does nothing unless the focus is on a control inside the form, so it can be called after a key
// that may have moved the focus elsewhere.
void TPracticeForm::ScrollToFocus()
{
    HWND focused = GetFocus();
    if (!m_window || !focused || !IsChild(m_window, focused))
        return;
    RECT r {}, client {};
    GetWindowRect(focused, &r);
    // From the screen to the form's client area, where the visible part runs from 0 to
    // client.bottom.
    MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT *>(&r), 2);
    GetClientRect(m_window, &client);
    // Scrolls by the least that shows the control, but never pushes its top out of view. With a
    // client height of 400, a field from 380 to 420 scrolls by 20; a box from 100 to 600 scrolls
    // by 100, not 200.
    if (r.top < 0)
        scrollTo(m_scroll + unscaled(r.top));
    else if (r.bottom > client.bottom)
        scrollTo(m_scroll + unscaled(std::min<LONG>(r.bottom - client.bottom, r.top)));
}

void TPracticeForm::FollowMainWindow(const practice::Equation &equation)
{
    // True brings in a new equation and empties the answers; false leaves the answers as they are
    // and refreshes only the head.
    if (m_session.FollowMainWindow(equation))
        showEquation();
    else
        showHead();
}

void TPracticeForm::NewEquation()
{
    const auto chosen = SendMessageW(Level, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when nothing is selected, which becomes the first level.
    m_session.NewEquation(practice::Level(std::max<LRESULT>(chosen, 0)), solver::DecimalSeparator());
    showEquation();
}

void TPracticeForm::showHead()
{
    win32::SetText(HeadKind, m_session.HeadKind());
    // There is nothing to send to the main window when the equation came from there.
    EnableWindow(MainWindowButton, !m_session.IsFromMainWindow());
}

// A new equation: its head, the answers it asks, none given yet.
void TPracticeForm::showEquation()
{
    showHead();
    win32::SetText(HeadEquation, m_session.EquationText(solver::DecimalSeparator()));
    // SW_SHOWNA shows the row without activating it.
    const int shown = form::AsksD1(m_session.Equation()) ? SW_SHOWNA : SW_HIDE;
    for (HWND control : { D1Label, D1Field, D1Mark })
        ShowWindow(control, shown);
    // The choices have to be there before clearAnswers selects the first one. The layout follows
    // because the D1 row may have come or gone, and the parent is told last, when the form is
    // complete.
    fillCountChoices();
    clearAnswers();
    layOut();
    notifyParent(kEquationChanged);
}

void TPracticeForm::fillCountChoices()
{
    SendMessageW(Count, CB_RESETCONTENT, 0, 0);
    // Runs alongside the list but holds only the choices that name a count. chosenCount relies on
    // the one without a count being the first item.
    m_countChoices.clear();
    for (const form::CountChoice &choice : form::CountChoices(m_session.Equation())) {
        SendMessageW(Count, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Wide(choice.text).c_str()));
        if (choice.count)
            m_countChoices.push_back(*choice.count);
    }
}

std::optional<practice::RootCount> TPracticeForm::chosenCount() const
{
    const auto chosen = SendMessageW(Count, CB_GETCURSEL, 0, 0);
    // Item 0 names no count, so item 2 is entry 1 of m_countChoices. No selection, -1, gives
    // nothing either.
    if (chosen >= 1 && static_cast<std::size_t>(chosen) <= m_countChoices.size())
        return m_countChoices[static_cast<std::size_t>(chosen - 1)];
    return std::nullopt;
}

// Opens the root fields that the chosen count has and empties the closed ones, so an old root does
// not come back when the field opens again.
void TPracticeForm::followCount()
{
    const form::OpenRoots open = form::RootsOpenFor(chosenCount());
    for (const auto &[field, isOpen] : { std::pair { X1Field, open.x1 }, std::pair { X2Field, open.x2 } }) {
        EnableWindow(field, isOpen);
        if (!isOpen)
            SetWindowTextW(field, L"");
    }
}

void TPracticeForm::clearAnswers()
{
    for (HWND field : { DField, D1Field, X1Field, X2Field })
        SetWindowTextW(field, L"");
    // Selecting from code sends no CBN_SELCHANGE, so followCount is called by hand.
    SendMessageW(Count, CB_SETCURSEL, 0, 0);
    followCount();
    for (HWND mark : { DMark, D1Mark, CountMark, X1Mark, X2Mark })
        SetWindowTextW(mark, L"");
    showChecks(form::InvitationLines());
}

// The lines as the steps show theirs: wrapped between whole terms.
void TPracticeForm::showChecks(const std::vector<lesson::Line> &lines)
{
    std::string text;
    for (const lesson::Line &line : lines)
        text += lesson::WrappedBetweenTerms(line.text) + "\r\n";
    win32::SetText(Checks, text);
}

void TPracticeForm::showMarks(const std::vector<practice::Checked> &checks)
{
    // Cleared first, so a field absent from the new checks does not keep its earlier mark.
    for (HWND mark : { DMark, D1Mark, CountMark, X1Mark, X2Mark })
        SetWindowTextW(mark, L"");
    for (const practice::Checked &checked : checks) {
        // Any field other than the four named here falls to D1's mark; a new kind of field would
        // need its own case.
        HWND mark = checked.field == practice::Field::kD       ? DMark
                : checked.field == practice::Field::kCount     ? CountMark
                : checked.field == practice::Field::kX1        ? X1Mark
                : checked.field == practice::Field::kX2        ? X2Mark
                                                               : D1Mark;
        win32::SetText(mark, form::MarkText(checked.mark));
    }
}

practice::Answers TPracticeForm::answers() const
{
    practice::Answers result;
    result.d = win32::WindowText(DField);
    result.count = chosenCount();
    // A closed root field, or a D1 that is not asked, counts as empty, whatever its control holds.
    result.x1 = IsWindowEnabled(X1Field) ? win32::WindowText(X1Field) : std::string();
    result.x2 = IsWindowEnabled(X2Field) ? win32::WindowText(X2Field) : std::string();
    result.d1 = form::AsksD1(m_session.Equation()) ? win32::WindowText(D1Field) : std::string();
    return result;
}

// Without an equation there is nothing to judge, so Enter or the button then does nothing.
void TPracticeForm::Check()
{
    if (!m_session.HasEquation())
        return;
    const form::CheckedForm checked = m_session.Check(answers(), solver::DecimalSeparator());
    showChecks(checked.lines);
    showMarks(checked.checks);
    // The text is set as well as announced, so the sentence can also be read from the control.
    win32::SetText(Announcer, checked.spoken);
    accessibility::Announce(Announcer, checked.spoken);
    // Sent last, so the parent finds the results already shown.
    notifyParent(kChecked);
}

// Apart from showEquation, so that following the main window does not speak; the new equation
// button calls both.
void TPracticeForm::AnnounceEquation()
{
    if (!m_session.HasEquation())
        return;
    const std::string sentence = m_session.EquationAnnouncement(solver::DecimalSeparator());
    win32::SetText(Announcer, sentence);
    accessibility::Announce(Announcer, sentence);
}

void TPracticeForm::FocusFirstAnswer()
{
    // The focus moves first, because ScrollToFocus looks up the focused control.
    SetFocus(DField);
    ScrollToFocus();
}

void TPracticeForm::notifyParent(WORD code) const
{
    // Shaped like a control's notification: the form's id in the low word, the code in the high
    // word, the window in lParam. SendMessageW returns only after the parent has handled it.
    SendMessageW(GetParent(m_window), WM_COMMAND, MAKEWPARAM(idPracticeForm, code), reinterpret_cast<LPARAM>(m_window));
}

// The form's access keys: a button's pressed, a label's focuses its list.
bool TPracticeForm::pressAccessKey(wchar_t key)
{
    // Pairs by index: the window whose text carries the access key, and the control the key acts
    // on. They differ for the two lists, whose labels carry the key.
    const HWND carriers[] = { LevelLabel, NewButton, CountLabel, CheckButton, MainWindowButton };
    const HWND targets[] = { Level, NewButton, Count, CheckButton, MainWindowButton };
    std::vector<char32_t> keys;
    int focused = -1;
    for (std::size_t i = 0; i < std::size(carriers); ++i) {
        if (targets[i] == GetFocus())
            focused = static_cast<int>(i);
        // A disabled control adds 0 instead of being left out, so the indices still match the two
        // arrays.
        keys.push_back(IsWindowEnabled(targets[i]) ? win32::AccessKey(carriers[i]) : 0);
    }
    const forms::AccessKeyAction action = forms::ActOnAccessKey(keys, win32::UpperCase(key), focused);
    if (action.control < 0)
        return false;
    HWND target = targets[action.control];
    // A button carries its own key and is pressed as if clicked; for a list, carrier and target
    // differ, so it only gets the focus.
    if (action.press && carriers[action.control] == target)
        SendMessageW(m_window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(target), BN_CLICKED), reinterpret_cast<LPARAM>(target));
    else
        SetFocus(target);
    ScrollToFocus();
    return true;
}

bool TPracticeForm::ListDropped() const
{
    return m_window
            && (SendMessageW(Level, CB_GETDROPPEDSTATE, 0, 0) != FALSE || SendMessageW(Count, CB_GETDROPPEDSTATE, 0, 0) != FALSE);
}

// True means the message has been dealt with here and should not be dispatched as well.
bool TPracticeForm::PreTranslateMessage(const MSG &message)
{
    if (!m_window || !IsWindowVisible(m_window))
        return false;
    // Alt with a character. It is tried while the form is visible, wherever the focus is; Enter
    // counts only inside the form.
    if (message.message == WM_SYSCHAR)
        return pressAccessKey(static_cast<wchar_t>(message.wParam));
    if (message.message != WM_KEYDOWN || !isPlainEnter(message.wParam) || !IsChild(m_window, message.hwnd))
        return false;
    // Enter in an answer checks them all, as a dialog's default button
    // would; on a button it presses that one; an open list it closes.
    HWND focused = message.hwnd;
    // The checks box and an open list keep Enter for themselves.
    if (focused == Checks || ListDropped())
        return false;
    if (focused == NewButton || focused == CheckButton || focused == MainWindowButton)
        SendMessageW(m_window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focused), BN_CLICKED), reinterpret_cast<LPARAM>(focused));
    else
        Check();
    return true;
}

LRESULT TPracticeForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        return 0;
    case WM_SIZE:
        // Checks stands for all the controls: it is null before createControls and again after
        // WM_NCDESTROY.
        if (Checks)
            layOut();
        return 0;
    case WM_VSCROLL: {
        RECT client {};
        GetClientRect(m_window, &client);
        // Counted in designed pixels, as m_scroll is; the steps below may overshoot, and layOut
        // brings them back.
        int position = m_scroll;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: position -= kScrollStep; break;
        case SB_LINEDOWN: position += kScrollStep; break;
        case SB_PAGEUP: position -= unscaled(client.bottom); break;
        case SB_PAGEDOWN: position += unscaled(client.bottom); break;
        case SB_THUMBTRACK:
        // The bar works in screen pixels, so the thumb's position is converted back.
        case SB_THUMBPOSITION: position = unscaled(HIWORD(wParam)); break;
        case SB_TOP: position = 0; break;
        // Far beyond any layout's height; the clamp turns it into the lowest position.
        case SB_BOTTOM: position = 1 << 20; break;
        default: return 0;
        }
        scrollTo(position);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // A notch of 120 moves three lines, 60 designed pixels, upwards when positive. Multiplying
        // before dividing keeps finer steps: a delta of 40 moves 20.
        scrollTo(m_scroll - GET_WHEEL_DELTA_WPARAM(wParam) * 3 * kScrollStep / WHEEL_DELTA);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case idCheckButton:
            Check();
            break;
        case idNewButton:
            // The equation has to be in place before it is read out, and the focus goes to the
            // first answer last.
            NewEquation();
            AnnounceEquation();
            FocusFirstAnswer();
            break;
        case idSolveInMainWindowButton:
            notifyParent(kSolveInMainWindow);
            break;
        case idCountChoice:
            // The list sends other notifications under the same id, such as opening and closing;
            // only a changed selection opens or closes the root fields.
            if (HIWORD(wParam) == CBN_SELCHANGE)
                followCount();
            break;
        default:
            break;
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        // The read-only checks are for reading, on the window colour, as
        // the steps are.
        if (reinterpret_cast<HWND>(lParam) == Checks) {
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
            // A system brush, which the form must not delete.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_DESTROY:
        // WM_DESTROY reaches a parent before its children, so the announcer's window still exists
        // here.
        if (Announcer)
            accessibility::Forget(Announcer);
        break;
    case WM_NCDESTROY: {
        // The default handling needs the handle, so it comes before the clearing. The children are
        // gone by now, so the bold font is no longer in use and can be deleted.
        const LRESULT result = DefWindowProcW(m_window, message, wParam, lParam);
        m_window = nullptr;
        if (m_boldFont)
            DeleteObject(m_boldFont);
        m_boldFont = nullptr;
        // Cleared so that later calls do not use handles of destroyed windows; the tests of
        // m_window and Checks depend on it.
        HeadKind = HeadEquation = LevelLabel = Level = NewButton = nullptr;
        DLabel = DField = D1Label = D1Field = CountLabel = Count = nullptr;
        X1Label = X1Field = X2Label = X2Field = nullptr;
        DMark = D1Mark = CountMark = X1Mark = X2Mark = nullptr;
        CheckButton = MainWindowButton = Checks = Announcer = nullptr;
        return result;
    }
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}
