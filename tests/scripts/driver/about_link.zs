# The About window's link asks the desktop to open the maker's page and
# leaves the window open.
menu Oprograme1
click Form_vlastnosti.Label9
dump
