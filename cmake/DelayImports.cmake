# Delay-import libraries for the Windows build.
#
# The program imports at start only libraries that Windows always takes
# from its own folder (its KnownDLLs). Any other system library would be
# searched for beside the program first, where a planted copy could stand
# in for it; such libraries are delay-imported instead: each is loaded at
# the first call of one of its functions, by the program's load hook,
# from the system directory alone (app/LibrarySearchWin32.cpp). The
# common dialogs are delay-imported as well: they import the common
# controls, which would otherwise be searched for at start, before the
# program has limited the search. So are the window, drawing, shell and
# COM libraries: Wine's own import version and shlwapi by name, which
# were then searched for beside the program at start.
#
# mirel_delay_import(<target> <library>) makes <target>, an interface
# library to link in place of <library>, from the functions the
# cross-compiler's own import library of <library> lists.
if(NOT WIN32)
  return()
endif()

find_program(MIREL_DLLTOOL x86_64-w64-mingw32-dlltool REQUIRED)

function(mirel_delay_import target library)
  find_library(import_library_${library} NAMES lib${library}.a REQUIRED)
  set(import ${import_library_${library}})
  execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${import}
                  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "__imp_[A-Za-z0-9_]+" functions "${symbols}")
  list(TRANSFORM functions REPLACE "^__imp_" "")
  list(REMOVE_DUPLICATES functions)
  list(SORT functions)
  list(JOIN functions "\n  " exports)

  set(folder ${CMAKE_BINARY_DIR}/delay-imports)
  set(definition ${folder}/${library}.def)
  set(output ${folder}/lib${library}-delay.a)
  file(WRITE ${definition} "LIBRARY ${library}.dll\nEXPORTS\n  ${exports}\n")
  execute_process(COMMAND ${MIREL_DLLTOOL} --input-def ${definition} --dllname ${library}.dll
                          --output-delaylib ${output}
                  COMMAND_ERROR_IS_FATAL ANY)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${output})
endfunction()

mirel_delay_import(mirel_delay_comctl32 comctl32)
mirel_delay_import(mirel_delay_gdiplus gdiplus)
mirel_delay_import(mirel_delay_comdlg32 comdlg32)
mirel_delay_import(mirel_delay_winmm winmm)
mirel_delay_import(mirel_delay_user32 user32)
mirel_delay_import(mirel_delay_gdi32 gdi32)
mirel_delay_import(mirel_delay_shell32 shell32)
mirel_delay_import(mirel_delay_ole32 ole32)
