# The About window is shown by its menu item and only hidden by closing.
menu Oprograme1
dump
close Form_vlastnosti
dump
menu Oprograme1
dump
