; Texts of the Simplified Chinese installer (its own words; the pages'
; common texts come with NSIS's language file).
LangString MirelRunning ${LANG_SIMPCHINESE} "Mirel 正在运行。请先关闭 Mirel，再单击“重试”。"
LangString MirelFilesInUse ${LANG_SIMPCHINESE} "Mirel 的文件仍在使用中，无法删除。请关闭 Mirel 或注销后重试。"
LangString MirelProgramSection ${LANG_SIMPCHINESE} "Mirel 程序"
LangString MirelUserDataSection ${LANG_SIMPCHINESE} "我的设置与设置档文件夹"
