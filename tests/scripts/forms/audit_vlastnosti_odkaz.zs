# A click on the link opens the maker's page and leaves the About window open.
menu Oprograme1
click Form_vlastnosti.Label9
dump
