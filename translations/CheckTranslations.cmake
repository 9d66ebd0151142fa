# Fails when a .ts file is not complete for the listed sources: lupdate is run
# on a copy of each file (the file itself is left alone) and the copy must
# then hold no unfinished entry (a new text, or one never translated) and no
# vanished or obsolete one (a text the sources no longer have).
#
#   cmake -DLUPDATE=... -DSOURCES_LIST=file.lst -DTS_FILES=a.ts|b.ts -DWORK_DIR=... -P CheckTranslations.cmake
string(REPLACE "|" ";" ts_files "${TS_FILES}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(problems "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" -silent -locations none "@${SOURCES_LIST}" -ts "${copy}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  file(READ "${copy}" text)
  # Context names, source texts and entry types in file order: a type
  # belongs to the source text read just before it.
  set(context "")
  string(REGEX MATCHALL "(<name>[^<]*</name>)|(<source>[^<]*</source>)|(type=\"(unfinished|vanished|obsolete)\")" tokens "${text}")
  set(source "")
  foreach(token IN LISTS tokens)
    if(token MATCHES "^<name>(.*)</name>$")
      set(context "${CMAKE_MATCH_1}")
    elseif(token MATCHES "^<source>(.*)</source>$")
      set(source "${CMAKE_MATCH_1}")
    elseif(token MATCHES "type=\"(.*)\"")
      string(APPEND problems "  ${name}: ${CMAKE_MATCH_1}: ${context}: \"${source}\"\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Translations not complete (run the target update_translations, "
                      "translate the unfinished texts and remove the vanished ones):\n${problems}")
endif()
message(STATUS "Every text of the listed sources is translated in: ${TS_FILES}")
