// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/solution_window.h"

#include <algorithm>

namespace forms::solution_window {

// Computes the window's layout from its client size and builds its two failure messages. The
// layout grows from the bottom right: each button stands left of the one before it, and the steps
// and graph share what is left above the row.
Layout LaidOut(Size client, bool withSoundMessage)
{
    constexpr int margin = 8, gap = 6, buttonHeight = 25, copyWidth = 150, closeWidth = 90, listenWidth = 110;
    constexpr int messageHeight = 18;
    // Raised to the smallest size so that the row stays inside: at 540 wide the leftmost button
    // still starts at x = 14.
    const int width = std::max(client.width, kSmallestClientSize.width);
    const int height = std::max(client.height, kSmallestClientSize.height);
    const int buttonsTop = height - margin - buttonHeight;
    const Rect close { width - margin - closeWidth, buttonsTop, closeWidth, buttonHeight };
    const Rect copy { close.x - gap - copyWidth, buttonsTop, copyWidth, buttonHeight };
    const Rect save { copy.x - gap - copyWidth, buttonsTop, copyWidth, buttonHeight };
    const Rect listen { save.x - gap - listenWidth, buttonsTop, listenWidth, buttonHeight };
    Rect message {};
    int areaBottom = buttonsTop - margin;
    if (withSoundMessage) {
        message = { margin, buttonsTop - margin - messageHeight, width - 2 * margin, messageHeight };
        areaBottom = message.y - gap;
    }
    const int inside = width - 3 * margin, areaHeight = areaBottom - margin;
    // The three margins are taken off first: 640 leaves 616, and 616 * 11 / 20 is cut to 338. The
    // graph gets the remainder, 278, so no pixel is lost to rounding.
    const int stepsWidth = inside * 11 / 20;
    const Rect steps { margin, margin, stepsWidth, areaHeight };
    const Rect graph { 2 * margin + stepsWidth, margin, inside - stepsWidth, areaHeight };
    return { steps, graph, listen, save, copy, close, message };
}

std::string SoundUnavailableText(const std::string &reason)
{
    return "Звук недоступен: " + reason + ".";
}

std::string SaveFailedText(const std::string &path, const std::string &reason)
{
    std::string text = "Не удалось сохранить график в файл «" + path + "»";
    if (!reason.empty())
        text += ": " + reason;
    // A reason that already ends in a full stop gets no second one.
    if (text.back() != '.')
        text += ".";
    return text;
}

} // namespace forms::solution_window
