// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/geometry.h"

#include <string>

// The window «Решение и график», for every front end (see form1.h): its
// texts, and where its controls stand at any size it is given.
namespace forms::solution_window {

inline constexpr const char *kCaption = "Решение и график";
// The main window's context menu shows the key F2 beside the item; the
// system menu's item opens a window, hence its ellipsis.
inline constexpr const char *kMenuItem = "Решение и график";
inline constexpr const char *kSystemMenuItem = "Решение и график…";
// The buttons' captions carry their access keys (Alt and the letter after
// the "&"), none shared: П, С, К, З.
inline constexpr const char *kCopyButton = "&Копировать решение";
inline constexpr const char *kSaveButton = "&Сохранить график…";
// The save dialog's title and file types; the default file's name.
inline constexpr const char *kSaveTitle = "Сохранить график";
inline constexpr const char *kPngFiles = "Рисунок PNG (*.png)";
inline constexpr const char *kSvgFiles = "Рисунок SVG (*.svg)";
inline constexpr const char *kDefaultFileName = "график.png";
// The file a name chosen in the save dialog is written to: a name's own
// .png or .svg (any case) decides the format; any other name gets the
// chosen type's extension added.
//   SavedFileName("g.jpg", false) -> "g.jpg.png"   SavedFileName("g.SVG", false) -> "g.SVG"
//   SavedFileName("график", true) -> "график.svg"
std::string SavedFileName(const std::string &name, bool svgChosen);
// Whether a file name asks for SVG (ends in .svg, any case); PNG otherwise.
bool IsSvgName(const std::string &name);
// Asked before a file is replaced whose name the dialog did not show (an
// extension was added).
//   ReplaceQuestion("C:\\г.png") -> "Файл «C:\\г.png» уже существует. Заменить его?"
std::string ReplaceQuestion(const std::string &path);
// The message for a file that could not be written: its name and the reason.
//   SaveFailedText("/nope/г.png", "Нет доступа") -> "Не удалось сохранить график в файл «/nope/г.png»: Нет доступа."
std::string SaveFailedText(const std::string &path, const std::string &reason);
inline constexpr const char *kCloseButton = "&Закрыть";
// Plays the graph's audio trace; pressed while it plays, stops it.
inline constexpr const char *kListenButton = "&Прослушать";
// Said in the window, in place of the sound, when it cannot be played; the
// reasons the front ends give.
//   SoundUnavailableText(kNoSoundDevice) -> "Звук недоступен: не найдено устройство вывода звука."
std::string SoundUnavailableText(const std::string &reason);
inline constexpr const char *kNoSoundDevice = "не найдено устройство вывода звука";
inline constexpr const char *kSoundDeviceFailed = "устройство вывода звука не открылось";
inline constexpr const char *kSoundModuleMissing = "не найден звуковой модуль программы";
// The steps' text, as screen readers name it.
inline constexpr const char *kStepsName = "Решение";

// At 100 %; the window is resizable down to the smallest size.
inline constexpr Size kClientSize { 640, 480 };
inline constexpr Size kSmallestClientSize { 540, 200 }; // the buttons in a row
inline constexpr int kFontPixels = 13;
// The steps' font, the first of these a machine has (else the program's):
// one with every character of the formulas. The program's own font has
// no subscript digits (x₁), and GDI, unlike Qt, takes no missing character
// from another font.
inline constexpr const char *kStepsFontFamilies[] = { "Segoe UI", "DejaVu Sans" };

struct Layout
{
    Rect steps, graph, listenButton, saveButton, copyButton, closeButton;
    Rect soundMessage; // empty without one
};

// The steps on the left and the graph on the right, above a row of buttons
// at the window's bottom right; the steps take 11/20 of the width:
//   LaidOut({640, 480}) -> steps {8, 8, 338, 431}, graph {354, 8, 278, 431},
//                          listen {114, 447, 110, 25}, save {230, 447, 150, 25},
//                          copy {386, 447, 150, 25}, close {542, 447, 90, 25}
// With the sound's message, a line of it over the buttons, across the
// window, takes the bottom of the steps and the graph:
//   LaidOut({640, 480}, true) -> steps {8, 8, 338, 407}, graph {354, 8, 278, 407},
//                                message {8, 421, 624, 18}, the buttons as above
// Any size is laid out as it is (Wine does not always hold a window to its
// smallest size): below the smallest, the buttons keep their size, in more
// rows when one is too narrow, and the steps and the graph shrink:
//   LaidOut({400, 150}) -> listen {126, 86, 110, 25}, save {242, 86, 150, 25},
//                          copy {146, 117, 150, 25}, close {302, 117, 90, 25},
//                          steps {8, 8, 206, 70}, graph {222, 8, 170, 70}
Layout LaidOut(Size client, bool withSoundMessage = false);

// The graph's accessible name, and what it shows before any computation.
inline constexpr const char *kGraphName = "График";
inline constexpr const char *kGraphPlaceholder = "График появится после вычисления";

} // namespace forms::solution_window
