; The installer of one edition of Mirel. It installs for the current user
; only, without administrator rights: Mirel.exe and MirelHook.dll into the
; user's own programs folder, a Start-menu shortcut, and an entry in the
; user's list of installed programs. Its uninstaller removes exactly that,
; and the ".POF" association the program writes while it still opens files
; with the program being removed; it keeps the user's settings and profile
; folders unless asked to remove them (an option on its components page,
; or /REMOVEUSERDATA when silent).
;
; The build passes MIREL_EDITION_NSH, a header it writes with the edition's
; facts (version, language, product name, files, output); the texts in the
; edition's language come from <edition>.nsh beside this script.

Unicode true
Target amd64-unicode
; Solid LZMA keeps each installer well under its 8 MB budget.
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "${MIREL_EDITION_NSH}"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

; All editions share one place: installing another edition replaces the
; one installed, as the program's settings and its one running copy are
; shared too.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirel"
!define SETTINGS_KEY "Software\Mirel"
!define SHORTCUT "$SMPROGRAMS\Orvo Mirel.lnk"
; The association the program writes (its FileAssociation).
!define POF_EXTENSION ".POF"
!define POF_PROGID "Mirel_Files"
!define POF_FILEEXTS "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.POF"
; The named mutex a running Mirel holds, whichever edition it is.
!define INSTANCE_MUTEX "Orvo Gaming Mouse: Mirel"
!define SYNCHRONIZE 0x00100000

Name "${MIREL_PRODUCT_NAME}"
OutFile "${MIREL_OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Mirel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Orvo Mirel ${MIREL_VERSION}"

VIProductVersion "${MIREL_VERSION}"
VIAddVersionKey "ProductName" "${MIREL_PRODUCT_NAME}"
VIAddVersionKey "CompanyName" "Orvo"
VIAddVersionKey "FileDescription" "${MIREL_PRODUCT_NAME}"
VIAddVersionKey "FileVersion" "${MIREL_VERSION}"
VIAddVersionKey "LegalCopyright" "© Orvo"

!define MUI_ICON "${MIREL_ICON}"
!define MUI_UNICON "${MIREL_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Mirel.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "${MIREL_LANGUAGE}"
!include "${MIREL_EDITION}.nsh"

; Files of a running Mirel cannot be replaced or removed (and its hook
; library is loaded into other programs while it runs): wait for the user
; to close it, or end with exit code 2 when there is no one to ask.
!macro REFUSE_WHILE_RUNNING un
Function ${un}RefuseWhileRunning
  ${Do}
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${INSTANCE_MUTEX}") p .r0'
    ${If} $0 P= 0
      Return
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      SetErrorLevel 2
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(MirelRunning)" IDRETRY retry
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING ""
!insertmacro REFUSE_WHILE_RUNNING "un."

Function .onInit
  Call RefuseWhileRunning
FunctionEnd

Section "-Program"
  SetOutPath "$INSTDIR"
  File "${MIREL_EXE}"
  File "${MIREL_HOOK_DLL}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\Mirel.exe" "" "$INSTDIR\Mirel.exe" 0 \
                 SW_SHOWNORMAL "" "${MIREL_PRODUCT_NAME}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${MIREL_PRODUCT_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${MIREL_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Orvo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Mirel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The program's files go first: when one is still in use the uninstall
; stops there, leaving the uninstaller and its entry to try again later.
Section "un.$(MirelProgramSection)"
  SectionIn RO
  ClearErrors
  Delete "$INSTDIR\Mirel.exe"
  Delete "$INSTDIR\MirelHook.dll"
  ${If} ${Errors}
    SetErrorLevel 2
    Abort "$(MirelFilesInUse)"
  ${EndIf}
  Call un.RemoveFileAssociation
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Call un.DeleteUninstaller
  RMDir "$INSTDIR"
SectionEnd

; Profile files opened from the shell would start a program no longer
; there. An association another installation has taken over since is left
; to it; of the extension's keys only the values the program wrote go, so
; what the shell or other programs keep there stays.
Function un.RemoveFileAssociation
  ReadRegStr $0 HKCR "${POF_PROGID}\shell\open\command" ""
  ${If} $0 != '"$INSTDIR\Mirel.exe" "%1"'
    Return
  ${EndIf}
  DeleteRegKey HKCR "${POF_PROGID}"
  ReadRegStr $0 HKCR "${POF_EXTENSION}" ""
  ${If} $0 == "${POF_PROGID}"
    DeleteRegValue HKCR "${POF_EXTENSION}" ""
    DeleteRegKey /ifempty HKCR "${POF_EXTENSION}"
  ${EndIf}
  ReadRegStr $0 HKCU "${POF_FILEEXTS}" ""
  ${If} $0 == "${POF_PROGID}"
    DeleteRegValue HKCU "${POF_FILEEXTS}" ""
    DeleteRegValue HKCU "${POF_FILEEXTS}" "Application"
    DeleteRegKey /ifempty HKCU "${POF_FILEEXTS}"
  ${EndIf}
FunctionEnd

; This runs in a copy of the uninstaller in the temporary folder; the
; uninstaller that started it may still be ending (on a busy machine for a
; good while), and a running program's file cannot be deleted.
Function un.DeleteUninstaller
  ${For} $1 1 100
    Delete "$INSTDIR\Uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
      Return
    ${EndIf}
    Sleep 100
  ${Next}
FunctionEnd

; The data folder is the one the program uses: the settings' "Path" value,
; else Mirel in the user's documents, as also when the program refused
; "Path" (one climbing out with "..", or one it could not write) and noted
; it as "Refused Path". Only the program's own Images and Library folders
; in it are removed; the folder itself only when that leaves it empty, as
; a folder the user chose may hold other things.
Section /o "un.$(MirelUserDataSection)" UserData
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "Path"
  ReadRegStr $1 HKCU "${SETTINGS_KEY}" "Refused Path"
  ${If} $0 == ""
  ${OrIf} $0 == $1
    StrCpy $0 "$DOCUMENTS\Mirel"
  ${EndIf}
  RMDir /r "$0\Images"
  RMDir /r "$0\Library"
  RMDir "$0"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

Function un.onInit
  Call un.RefuseWhileRunning
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEUSERDATA" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${UserData} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
