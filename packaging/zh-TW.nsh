; Texts of the Traditional Chinese installer (its own words; the pages'
; common texts come with NSIS's language file).
LangString MirelRunning ${LANG_TRADCHINESE} "Mirel 正在執行。請先關閉 Mirel，再按「重試」。"
LangString MirelFilesInUse ${LANG_TRADCHINESE} "Mirel 的檔案仍在使用中，無法移除。請關閉 Mirel 或登出後再試一次。"
LangString MirelProgramSection ${LANG_TRADCHINESE} "Mirel 程式"
LangString MirelUserDataSection ${LANG_TRADCHINESE} "我的設定與設定檔資料夾"
