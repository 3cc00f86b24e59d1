# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The Windows installer: for all users, into Program Files (Program Files
# (x86) on 64-bit Windows, the program being 32-bit), with a Start-menu
# entry, an uninstaller and an entry in Apps & features; its pages in
# Russian. scripts/build-windows.sh builds it:
#   makensis -DVERSION=1.1.0 -DPROGRAM=quadratic.exe -DCONSOLE=quadratic.com -DLICENCE=LICENSE.txt
#            -DICON=quadratic.ico -DOUTFILE=quadratic-setup.exe quadratic-setup.nsi
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "Квадратное уравнение"
!define PUBLISHER "The Quadratic developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quadratic"
!define START_MENU_LINK "$SMPROGRAMS\${PRODUCT}.lnk"

# In quotation marks: the pages' sentences ("мастер установки …") take the
# name as it stands, uninflected.
Name "«${PRODUCT}»"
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
!define MUI_WELCOMEPAGE_TEXT "Эта программа установит $(^NameDA) на ваш компьютер.$\r$\n$\r$\nНажмите кнопку «Далее», чтобы продолжить."
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Для перемещения по тексту используйте клавиши PageUp и PageDown."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Если вы принимаете условия соглашения, нажмите кнопку «Принимаю». Чтобы установить программу, необходимо принять соглашение."
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа $(^NameDA) будет установлена в указанную папку. Чтобы установить её в другую папку, нажмите кнопку «Обзор» и укажите её."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Установка $(^NameDA) выполнена.$\r$\n$\r$\nНажмите кнопку «Готово», чтобы выйти из программы установки."
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "Удаление $(^NameDA)"
!define MUI_PAGE_HEADER_SUBTEXT "Удаление $(^NameDA) с компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа $(^NameDA) будет удалена с вашего компьютера."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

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
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
