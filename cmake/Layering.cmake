# The folders' dependency rule, checked when the build is configured: a feature library
# (station, mp3, netmon) never links a sibling feature library, and what lies beneath them (the
# player-window template, the tag object) links none of them. A window reaches another
# subsystem's window through the navigation seam (player/navigation.h) that app/ fills in.
set(TUNEWELL_FEATURE_LIBRARIES tw_station tw_mp3 tw_netmon)
set(TUNEWELL_BENEATH_FEATURES tw_player tw_id3)

# Every target that `target` links, directly or through the libraries it links.
function(tunewell_linked_targets target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(TARGET ${link} AND NOT link IN_LIST seen)
          list(APPEND seen ${link})
          list(APPEND pending ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(tunewell_check_layering)
  foreach(library ${TUNEWELL_FEATURE_LIBRARIES} ${TUNEWELL_BENEATH_FEATURES})
    tunewell_linked_targets(${library} linked)
    foreach(feature ${TUNEWELL_FEATURE_LIBRARIES})
      if(NOT feature STREQUAL library AND feature IN_LIST linked)
        message(FATAL_ERROR "${library} links the feature library ${feature}: windows of another "
                            "subsystem are reached through player/navigation.h, wired in app/")
      endif()
    endforeach()
  endforeach()
endfunction()
