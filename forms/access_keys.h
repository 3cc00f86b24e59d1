// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace forms {

// What an access key (Alt and a letter) does among the controls that carry
// one, given in the order they were made. The main window's Выход and
// Вычислить share "В"; a shared key must never press a button the user did
// not mean, so it does what Windows' dialog manager and Qt do with a shared
// mnemonic: it moves the focus, and presses nothing.
//   - one control carries the key: it is pressed;
//   - several do: the focus goes to the next of them after the focused
//     control, round to the first; none is pressed;
//   - none does: nothing happens (control -1).
// keys[i] is control i's key, already folded to one case (0 for none);
// focused is the index of the control with the focus, or -1.
//   keys В, В, У, О:  key У -> press 2;  key В, focus on 0 -> focus 1;
//                     key В, focus on 1 -> focus 0;  key В, focus elsewhere -> focus 0
struct AccessKeyAction
{
    int control = -1;
    bool press = false;

    friend bool operator==(const AccessKeyAction &, const AccessKeyAction &) = default;
};
AccessKeyAction ActOnAccessKey(const std::vector<char32_t> &keys, char32_t key, int focused);

} // namespace forms
