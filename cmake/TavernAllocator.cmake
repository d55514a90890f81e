# The programs that run the game link jemalloc when it is there. A frame with many units makes
# and frees thousands of small blocks; with the C library's allocator a 1,000-unit frame cost
# about twice as much. The libraries take no part in the choice, and sanitizer builds keep the
# sanitizer's own allocator.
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
