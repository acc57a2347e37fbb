; Texts of the Hungarian installer (its own words; the pages' common texts
; come with NSIS's language file).
LangString MirelRunning ${LANG_HUNGARIAN} "A Mirel fut. Zárja be a Mirelt, majd kattintson az Újra gombra."
LangString MirelFilesInUse ${LANG_HUNGARIAN} "A Mirel fájljai még használatban vannak, ezért nem törölhetők. Zárja be a Mirelt, vagy jelentkezzen ki, majd próbálja újra."
LangString MirelProgramSection ${LANG_HUNGARIAN} "Mirel program"
LangString MirelUserDataSection ${LANG_HUNGARIAN} "Beállításaim és profilmappáim"
