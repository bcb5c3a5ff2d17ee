# The documents an installed copy carries, and the Debian package built from
# the install rules by CPack (scripts/package.sh; "make package").

# The changelog and the manual page, compressed as Debian wants them: the
# most compression and no time stamp, so the same text gives the same bytes.
set(KONTIRA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(KONTIRA_DOCS_DIR ${CMAKE_BINARY_DIR}/packaging)
foreach(doc changelog kontira.1 kontira-trida.1)
  add_custom_command(
    OUTPUT ${KONTIRA_DOCS_DIR}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${KONTIRA_PACKAGING_DIR}/${doc} ${KONTIRA_DOCS_DIR}/${doc}
    COMMAND gzip -9 -n -f ${KONTIRA_DOCS_DIR}/${doc}
    DEPENDS ${KONTIRA_PACKAGING_DIR}/${doc}
    VERBATIM)
  list(APPEND KONTIRA_DOCS ${KONTIRA_DOCS_DIR}/${doc}.gz)
endforeach()
add_custom_target(kontira_docs ALL DEPENDS ${KONTIRA_DOCS})

# Everything the install rules take from the build: the program with its
# control library, registry and tasks, the class's administration command,
# and the documents.
add_custom_target(kontira_install)
add_dependencies(kontira_install Bilanko kontira-trida kontira_docs)

install(FILES ${KONTIRA_PACKAGING_DIR}/copyright ${KONTIRA_DOCS_DIR}/changelog.gz
        DESTINATION share/doc/kontira)
install(FILES ${KONTIRA_DOCS_DIR}/kontira.1.gz ${KONTIRA_DOCS_DIR}/kontira-trida.1.gz
        DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kontira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tým Kontira")
set(CPACK_PACKAGE_CONTACT "Tým Kontira <kontira@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech trainer of double-entry bookkeeping")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kontira teaches double-entry bookkeeping in Czech. A student picks an
exercise in the task list and answers its questions, each a business
transaction: in the balance-sheet exercise by choosing the two items of
assets and liabilities it changes, in the T-account exercise by posting it
to the debit or credit side of two accounts. Every exercise runs for
practice or as a test and ends with an overview of the balance sheets.
.
Teachers add their own tasks; each user's tasks are kept in the user's own
data folder.")
# The libraries the program and the control library link are found by
# dpkg-shlibdeps. The pictures are SVG, drawn by the toolkit's plugins, and
# the class's server is reached through the toolkit's PostgreSQL driver and
# the results database through its SQLite driver, plugins too; nothing links
# plugins, so their packages are named here (and the charts' library, which
# the program links, for clarity). The toolkit's Czech texts are loaded only
# when present.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-psql, libqt6sql6-sqlite, libqt6charts6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
