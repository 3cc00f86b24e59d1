# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The Windows installer: for all users, into Program Files (Program Files
# (x86) on 64-bit Windows, the program being 32-bit), with a Start-menu
# entry, an uninstaller and an entry in Apps & features; its pages in
# Russian. scripts/build-windows.sh builds it:
#   makensis -DVERSION=1.1.0 -DPROGRAM=quadratic.exe -DCONSOLE=quadratic.com -DLICENCE=LICENSE.txt
#            -DREADME=README.txt -DICON=quadratic.ico -DOUTFILE=quadratic-setup.exe quadratic-setup.nsi
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "Квадратное уравнение"
!define PUBLISHER "Разработчики программы «${PRODUCT}»"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quadratic"
!define START_MENU_LINK "$SMPROGRAMS\${PRODUCT}.lnk"

# NSIS's Russian sentences put the name where a genitive stands («мастер
# установки …», «Удаление …», «Установка … выполнена»): «программы» takes
# the case, the name in quotation marks stays as it is. The installer's own
# texts below name the program without it where another case is wanted.
Name "программы «${PRODUCT}»"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Quadratic"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
# NSIS writes the sizes with a point, not the Russian comma, and cannot be
# told otherwise: they are not shown.
SpaceTexts none

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "${PRODUCT}: установка"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "MIT"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

# The pages' own texts where NSIS's Russian ones are untrue for this
# installer (it updates no system files) or quote in "", beside the «» of
# the program's name: «» throughout, and "с компьютера".
# The titles with «программы» take three lines.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Мастер установит программу «${PRODUCT}» на ваш компьютер.$\r$\n$\r$\nНажмите кнопку «Далее», чтобы продолжить."
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Для перемещения по тексту используйте клавиши PageUp и PageDown."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Если вы принимаете условия соглашения, нажмите кнопку «Принимаю». Чтобы установить программу, необходимо принять соглашение."
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа «${PRODUCT}» будет установлена в указанную папку. Чтобы установить её в другую папку, нажмите кнопку «Обзор…» и укажите её."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Установка $(^NameDA) выполнена.$\r$\n$\r$\nНажмите кнопку «Готово», чтобы выйти из программы установки."
# Ticked unless the user clears it; a silent install shows no page and so
# starts nothing.
!define MUI_FINISHPAGE_RUN "$INSTDIR\quadratic.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Запустить программу"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "Удаление $(^NameDA)"
!define MUI_PAGE_HEADER_SUBTEXT "Удаление $(^NameDA) с компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа «${PRODUCT}» будет удалена с вашего компьютера."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"
# An ellipsis, not three points after a space.
LangString ^BrowseBtn ${LANG_RUSSIAN} "Обзор…"

# The Start-menu entry and the folders are the ones of all users, not of
# the user who happens to install.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "${PRODUCT}"
    SetOutPath "$INSTDIR"
    File "/oname=quadratic.exe" "${PROGRAM}"
    File "/oname=quadratic.com" "${CONSOLE}"
    File "/oname=LICENSE.txt" "${LICENCE}"
    File "/oname=README.txt" "${README}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${START_MENU_LINK}" "$INSTDIR\quadratic.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quadratic.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "${START_MENU_LINK}"
    Delete "$INSTDIR\quadratic.exe"
    Delete "$INSTDIR\quadratic.com"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
