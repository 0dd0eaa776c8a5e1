# Run by CPack once it has staged the install and before it packs it: every staged file
# and folder is dated SOURCE_DATE_EPOCH, so that the package or installer records the
# same dates on every build of a commit, not the times this build happened to write them.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
