if(NOT EXISTS "${CFG}")
  file(WRITE "${CFG}" "")
endif()
