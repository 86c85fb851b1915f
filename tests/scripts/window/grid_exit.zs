# Leaving the grid makes its top left cell current for the user's return.
current 3 2
dump
leave StringGrid1
dump
