# The network monitor's pictures: its window icon, and per traffic state (1 nothing, 2 received,
# 3 sent, 4 both) a 32 x 32 state picture and a 16 x 16 tray icon. The states differ only in the
# screens that are lit, so each kind is one template with the screen colours filled in.
tunewell_picture(src/netmon/netcard.svg netmon_card.png 32 32)

set(netmon_dark "#000080")
foreach(state 1 2 3 4)
  math(EXPR received "(${state} - 1) % 2")   # states 2 and 4
  math(EXPR sent "(${state} - 1) / 2")       # states 3 and 4
  foreach(kind state tray)
    if(kind STREQUAL "state")
      set(lit "#00ffff")
      set(size 32)
    else()
      set(lit "#ffff00")
      set(size 16)
    endif()
    set(REAR_SCREEN ${netmon_dark})
    set(REAR_GLINT ${netmon_dark})
    set(FRONT_SCREEN ${netmon_dark})
    set(FRONT_GLINT ${netmon_dark})
    if(received)
      set(REAR_SCREEN ${lit})
      set(REAR_GLINT "#ffffff")
    endif()
    if(sent)
      set(FRONT_SCREEN ${lit})
      set(FRONT_GLINT "#ffffff")
    endif()
    set(svg ${CMAKE_CURRENT_BINARY_DIR}/netmon/${kind}${state}.svg)
    configure_file(src/netmon/${kind}.svg.in ${svg} @ONLY)
    tunewell_picture(${svg} netmon_${kind}${state}.png ${size} ${size})
  endforeach()
endforeach()
