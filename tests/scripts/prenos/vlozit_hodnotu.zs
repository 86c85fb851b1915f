# One value pasted into a cell or a field lands whole when the text it gives
# is a number that the grid's reading accepts ("." or "," taken as the
# separator) and fits the field's length; else a box says which of the two it
# is not, and the text stays. Nothing is filtered key by key: 1e5 stays 1e5.
current 1 1
paste "1.5"
dump
# The line break that a spreadsheet's single cell brings along is no value.
paste " 2,25\r"
dump
paste "1e5"
dump
# The minus sign of a word processor.
paste "−7"
current 1 2
paste "abc"
paste "123456789"
paste "12345678"
# An empty clipboard pastes nothing.
paste ""
# A blank between two texts makes a block of two values; the box names
# the grid cell where the value would land.
current 2 1
paste "abc 123456789"
dump

paste EditKonst "2.5"
paste EditKonst "1 2"
paste Form2.Edit1 "3"
paste Form2.Edit1 "34"
paste Form2.Edit3 "-0.5"
paste generovatFrm.Edit1 "-123"
paste generovatFrm.Edit2 "12345"
paste generovatFrm.Edit2 "x1"
dump
