# The programs that run the game link jemalloc when it is there. A frame with many units makes
# and frees thousands of small blocks, and with the C library's allocator its cost grew faster
# than the number of units; jemalloc keeps it in proportion. The libraries take no part in the
# choice, and sanitizer builds keep the sanitizer's own allocator.
if(NOT TAVERN_SANITIZE)
  find_library(TAVERN_JEMALLOC_LIBRARY NAMES jemalloc)
  if(NOT TAVERN_JEMALLOC_LIBRARY)
    message(STATUS "jemalloc not found (Debian: libjemalloc-dev): the game programs use the C "
                   "library's allocator")
  endif()
endif()

# tavern_use_game_allocator(<target>): links the game programs' allocator, if any, into <target>.
function(tavern_use_game_allocator target)
  if(TAVERN_JEMALLOC_LIBRARY)
    target_link_libraries(${target} PRIVATE ${TAVERN_JEMALLOC_LIBRARY})
  endif()
endfunction()
