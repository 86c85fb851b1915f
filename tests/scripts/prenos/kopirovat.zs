# Ctrl+C in the grid: the block as the grid shows it, as tab-separated lines
# and as an HTML table.
down UpDown1
down UpDown1
current 1 1
type StringGrid1 "1,5"
current 1 2
type StringGrid1 "-2"
cell 2 1 "a<b&"
copy
