// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/solution_window.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace forms::solution_window {

namespace {

constexpr int kMargin = 8, kGap = 6, kButtonHeight = 25;

// The buttons in their order, in rows at the window's bottom right: one
// row while they fit in the width, else as many as they need, each row
// right-aligned; the first row's top is returned. They keep their size at
// any width: a button wider than the room starts at the margin.
int placeButtons(std::initializer_list<Rect *> buttons, int width, int height)
{
    std::vector<std::vector<Rect *>> rows(1);
    int used = 0;
    for (Rect *button : buttons) {
        const int needed = rows.back().empty() ? button->width : used + kGap + button->width;
        if (!rows.back().empty() && needed > width - 2 * kMargin) {
            rows.emplace_back();
            used = button->width;
        } else {
            used = needed;
        }
        rows.back().push_back(button);
    }
    const int count = static_cast<int>(rows.size());
    const int firstTop = std::max(kMargin, height - kMargin - kButtonHeight - (count - 1) * (kButtonHeight + kGap));
    for (int r = 0; r < count; ++r) {
        int rowWidth = -kGap;
        for (const Rect *button : rows[static_cast<std::size_t>(r)])
            rowWidth += kGap + button->width;
        int x = std::max(kMargin, width - kMargin - rowWidth);
        for (Rect *button : rows[static_cast<std::size_t>(r)]) {
            button->x = x;
            button->y = firstTop + r * (kButtonHeight + kGap);
            x += button->width + kGap;
        }
    }
    return firstTop;
}

} // namespace

Layout LaidOut(Size client, bool withSoundMessage)
{
    constexpr int copyWidth = 150, closeWidth = 90, listenWidth = 110, messageHeight = 18;
    const int width = std::max(client.width, 0), height = std::max(client.height, 0);
    Rect listen { 0, 0, listenWidth, kButtonHeight }, save { 0, 0, copyWidth, kButtonHeight };
    Rect copy { 0, 0, copyWidth, kButtonHeight }, close { 0, 0, closeWidth, kButtonHeight };
    const int buttonsTop = placeButtons({ &listen, &save, &copy, &close }, width, height);
    // Below the smallest size the steps and the graph give up their height
    // and width first: the buttons keep theirs.
    Rect message {};
    int areaBottom = buttonsTop - kMargin;
    if (withSoundMessage) {
        message = { kMargin, buttonsTop - kMargin - messageHeight, std::max(0, width - 2 * kMargin), messageHeight };
        areaBottom = message.y - kGap;
    }
    const int inside = std::max(0, width - 3 * kMargin), areaHeight = std::max(0, areaBottom - kMargin);
    const int stepsWidth = inside * 11 / 20;
    const Rect steps { kMargin, kMargin, stepsWidth, areaHeight };
    const Rect graph { 2 * kMargin + stepsWidth, kMargin, inside - stepsWidth, areaHeight };
    return { steps, graph, listen, save, copy, close, message };
}

std::string SoundUnavailableText(const std::string &reason)
{
    return "Звук недоступен: " + reason + ".";
}

namespace {

bool endsWith(const std::string &name, std::string_view extension)
{
    if (name.size() < extension.size())
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = name[name.size() - extension.size() + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != extension[i])
            return false;
    }
    return true;
}

} // namespace

bool IsSvgName(const std::string &name)
{
    return endsWith(name, ".svg");
}

std::string SavedFileName(const std::string &name, bool svgChosen)
{
    if (endsWith(name, ".png") || endsWith(name, ".svg"))
        return name;
    return name + (svgChosen ? ".svg" : ".png");
}

std::string ReplaceQuestion(const std::string &path)
{
    return "Файл «" + path + "» уже существует. Заменить его?";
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
