// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Qt's own texts in Russian, as the rest of the program: its file dialog's
// «Папка», «Имя файла», «Сохранить», «Отмена» and «… уже существует.
// Заменить?», from Qt's translations where the system keeps them (Debian's
// qt6-translations-l10n). Loaded the first time a Qt dialog is about to
// open, not at start-up, so that the start costs nothing more; without the
// translations installed, Qt's English stays.
void LoadQtTranslations();
